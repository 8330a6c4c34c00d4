#pragma once

#include <QString>
#include <QStringList>

namespace brindle {

// The plural category ("zero", "one", "two", "few", "many" or "other") that a count of whole
// things takes in the language of `locale` (a BCP 47 code such as "fr" or "pt-BR"), by the
// CLDR rules that ICU carries. A code ICU does not know has the root rules: always "other".
QString pluralCategory(const QString& locale, qint64 count);

// Every category the language of `locale` distinguishes, "other" always among them.
QStringList pluralCategories(const QString& locale);

} // namespace brindle

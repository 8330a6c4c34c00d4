#include "plural_rules.h"

#include <QHash>
#include <QMutex>
#include <memory>
#include <unicode/locid.h>
#include <unicode/plurrule.h>

namespace brindle {
namespace {

QString fromIcu(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

// Building a language's rules parses ICU's data; the few languages a run meets are kept.
// Locale bundles are read on the event loop, but ICU's objects are not ours to share unguarded.
class RulesCache {
public:
    template <typename Use> auto with(const QString& locale, Use use)
    {
        const QMutexLocker lock(&m_mutex);
        auto found = m_rules.find(locale);
        if (found == m_rules.end()) {
            found = m_rules.insert(locale, build(locale));
        }
        return use(*found->get());
    }

private:
    static std::shared_ptr<icu::PluralRules> build(const QString& locale)
    {
        UErrorCode status = U_ZERO_ERROR;
        // Locale files name their language with a hyphen or, in the older habit, an underscore.
        const QByteArray tag = QString(locale).replace(u'_', u'-').toLatin1();
        icu::Locale language = icu::Locale::forLanguageTag(tag.constData(), status);
        if (U_FAILURE(status)) {
            status = U_ZERO_ERROR;
            language = icu::Locale::getRoot();
        }
        std::shared_ptr<icu::PluralRules> rules(icu::PluralRules::forLocale(language, status));
        if (U_FAILURE(status) || !rules) {
            status = U_ZERO_ERROR;
            rules.reset(icu::PluralRules::createDefaultRules(status));
        }
        return rules;
    }

    QMutex m_mutex;
    QHash<QString, std::shared_ptr<icu::PluralRules>> m_rules;
};

RulesCache& cache()
{
    static RulesCache rules;
    return rules;
}

} // namespace

QString pluralCategory(const QString& locale, qint64 count)
{
    return cache().with(locale, [count](const icu::PluralRules& rules) {
        // A double holds every count a screen shows exactly; select() takes no 64-bit integer.
        return fromIcu(rules.select(static_cast<double>(count)));
    });
}

QStringList pluralCategories(const QString& locale)
{
    return cache().with(locale, [](const icu::PluralRules& rules) {
        QStringList categories;
        UErrorCode status = U_ZERO_ERROR;
        const std::unique_ptr<icu::StringEnumeration> keywords(rules.getKeywords(status));
        while (keywords && U_SUCCESS(status)) {
            const icu::UnicodeString* keyword = keywords->snext(status);
            if (!keyword) {
                break;
            }
            categories.append(fromIcu(*keyword));
        }
        if (!categories.contains(QStringLiteral("other"))) {
            categories.append(QStringLiteral("other"));
        }
        return categories;
    });
}

} // namespace brindle

#include "language_choices.h"

#include <QSet>

namespace brindle {

QList<RemoteLocaleInfo> downloadableLocales(const QList<RemoteLocaleInfo>& remote, const QList<BuiltInLocale>& builtIn)
{
    QSet<QString> listed;
    for (const BuiltInLocale& locale : builtIn) {
        listed.insert(locale.code.toLower());
    }
    QList<RemoteLocaleInfo> offered;
    for (const RemoteLocaleInfo& locale : remote) {
        const QString code = locale.locale.toLower();
        if (!listed.contains(code)) {
            listed.insert(code);
            offered.append(locale);
        }
    }
    return offered;
}

} // namespace brindle

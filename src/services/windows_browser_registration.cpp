#include "windows_browser_registration.h"

#include <QSettings>

#include <algorithm>
#include <utility>

#ifdef Q_OS_WIN
#include <shlobj.h>
#endif

namespace brindle::windows_browser_registration {
namespace {

QString quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

QString clientKey() { return QStringLiteral("Clients\\StartMenuInternet\\") + QLatin1String(kClientName); }

QString openCommandKey(const QString& parent) { return parent + QStringLiteral("\\shell\\open\\command"); }

} // namespace

QList<RegistryValue> entries(const QString& executable)
{
    // Windows' separators whatever the platform this runs on (QDir::toNativeSeparators would
    // leave the slashes of Qt's paths on any other).
    const QString program = quoted(QString(executable).replace(QLatin1Char('/'), QLatin1Char('\\')));
    const QString icon = program + QStringLiteral(",0");
    const QString client = clientKey();
    const QString capabilities = client + QStringLiteral("\\Capabilities");
    const QString url = QString::fromLatin1(kUrlProgId);
    const QString html = QString::fromLatin1(kHtmlProgId);
    QList<RegistryValue> values = {
        {client, {}, QString::fromLatin1(kClientName)},
        {client + QStringLiteral("\\DefaultIcon"), {}, icon},
        // Started from the Start menu's browser entry: no address.
        {openCommandKey(client), {}, program},
        {capabilities, QStringLiteral("ApplicationName"), QString::fromLatin1(kClientName)},
        {capabilities, QStringLiteral("ApplicationDescription"), QStringLiteral("Browse the web")},
        {capabilities, QStringLiteral("ApplicationIcon"), icon},
        {capabilities + QStringLiteral("\\StartMenu"), QStringLiteral("StartMenuInternet"),
         QString::fromLatin1(kClientName)},
        {capabilities + QStringLiteral("\\URLAssociations"), QStringLiteral("http"), url},
        {capabilities + QStringLiteral("\\URLAssociations"), QStringLiteral("https"), url},
        {capabilities + QStringLiteral("\\FileAssociations"), QStringLiteral(".htm"), html},
        {capabilities + QStringLiteral("\\FileAssociations"), QStringLiteral(".html"), html},
        {QStringLiteral("RegisteredApplications"), QString::fromLatin1(kClientName),
         QStringLiteral("Software\\") + capabilities},
    };
    for (const auto& [progId, description] :
         {std::pair{url, QStringLiteral("Brindle URL")}, std::pair{html, QStringLiteral("Brindle HTML Document")}}) {
        const QString key = QStringLiteral("Classes\\") + progId;
        values.append({key, {}, description});
        values.append({key + QStringLiteral("\\DefaultIcon"), {}, icon});
        // The address or file is the one argument; quoted, so spaces in a path stay in it.
        values.append({openCommandKey(key), {}, program + QStringLiteral(" \"%1\"")});
    }
    values.append({QStringLiteral("Classes\\") + url, QStringLiteral("URL Protocol"), QString()});
    return values;
}

bool registerForCurrentUser(const QString& executable)
{
#ifdef Q_OS_WIN
    // Untried on a real Windows: QSettings' native format reaches the registry, and "Default"
    // names a key's default value there.
    QSettings software(QStringLiteral("HKEY_CURRENT_USER\\Software"), QSettings::NativeFormat);
    const QList<RegistryValue> values = entries(executable);
    const QString commandKey = openCommandKey(clientKey());
    const auto current = std::find_if(values.cbegin(), values.cend(), [&](const RegistryValue& entry) {
        return entry.key == commandKey && entry.name.isEmpty();
    });
    if (software.value(QString(commandKey).replace(QLatin1Char('\\'), QLatin1Char('/')) + QStringLiteral("/Default")) ==
        current->value) {
        return true;
    }
    for (const RegistryValue& entry : values) {
        const QString name = entry.name.isEmpty() ? QStringLiteral("Default") : entry.name;
        software.setValue(QString(entry.key).replace(QLatin1Char('\\'), QLatin1Char('/')) + QLatin1Char('/') + name,
                          entry.value);
    }
    software.sync();
    // Explorer and the default-apps page read the associations again.
    SHChangeNotify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, nullptr, nullptr);
    return software.status() == QSettings::NoError;
#else
    Q_UNUSED(executable)
    return true;
#endif
}

} // namespace brindle::windows_browser_registration

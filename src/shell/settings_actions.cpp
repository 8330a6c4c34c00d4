#include "settings_actions.h"

#include "app_container.h"
#include "browser/page_color_scheme.h"
#include "core/app_config.h"
#include "core/errors.h"
#include "core/l10n_catalog.h"
#include "core/paths.h"
#include "language_choices.h"
#include "services/backup_actions.h"
#include "services/locale_install.h"

namespace brindle {

SettingsActions::SettingsActions(QObject* parent) : QObject(parent) {}

template <typename Action> bool SettingsActions::reportFailures(Action action)
{
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        emit errorReported(failureText(error));
        return false;
    }
}

void SettingsActions::setContainer(AppContainer* container)
{
    if (container == m_container) {
        return;
    }
    m_container = container;
    if (m_container) {
        connect(m_container->themeMode(), &ThemeModeController::stateChanged, this, &SettingsActions::themeModeChanged);
        connect(m_container->theme(), &ThemeController::changed, this, &SettingsActions::themeModeChanged);
    }
    emit containerChanged();
    emit themeModeChanged();
}

QString SettingsActions::themeMode() const
{
    return m_container ? prefs::enumName(m_container->themeMode()->state()) : QString();
}

bool SettingsActions::pagesThemeAfterRestart() const
{
    const std::optional<bool> pagesDark = pagesStartedDark();
    return m_container && pagesDark && *pagesDark != m_container->theme()->isDark();
}

QString SettingsActions::versionLabel() { return QString::fromLatin1(config::kVersionLabel); }

QUrl SettingsActions::exportFolder() { return QUrl::fromLocalFile(Paths::documentsDir()); }

void SettingsActions::setThemeMode(const QString& name)
{
    reportFailures([&] {
        m_container->themeMode()->setMode(
            prefs::enumFromName<prefs::AppThemeMode>(name).value_or(prefs::AppThemeMode::system));
    });
}

void SettingsActions::setTabLayout(const QString& layout)
{
    reportFailures([&] { m_container->tabLayout()->set(layout); });
}

void SettingsActions::setTabsSheetLayout(const QString& layout)
{
    if (m_container) {
        reportFailures([&] {
            m_container->tabsSheetLayout()->set(
                prefs::enumFromName<prefs::TabsSheetLayout>(layout).value_or(prefs::TabsSheetLayout::grid2));
        });
    }
}

void SettingsActions::setSwitch(BoolSettingController* setting, bool on)
{
    if (setting) {
        reportFailures([&] { setting->set(on); });
    }
}

void SettingsActions::setDefaultZoom(int percent)
{
    if (m_container) {
        reportFailures([&] { m_container->defaultZoom()->set(percent); });
    }
}

QVariantList SettingsActions::defaultZoomOptions(const QString& levelFormat)
{
    QVariantList options;
    for (const int percent : DefaultZoomController::kChoices) {
        options.append(QVariantMap{{QStringLiteral("value"), QString::number(percent)},
                                   {QStringLiteral("label"), QString(levelFormat).arg(percent)}});
    }
    return options;
}

void SettingsActions::setMinimumImageSize(int pixels)
{
    if (m_container) {
        reportFailures([&] { m_container->quickImageMinResolution()->set(pixels); });
    }
}

void SettingsActions::setImageColumns(int columns)
{
    if (m_container) {
        reportFailures([&] { m_container->pageImagesGridColumns()->set(columns); });
    }
}

void SettingsActions::requestDefaultBrowser()
{
    reportFailures([&] {
        if (!m_container || !m_container->osIntegration()) {
            throw StateError(QStringLiteral("The system's browser settings are not available"));
        }
        m_container->osIntegration()->requestDefaultBrowser();
    });
}

void SettingsActions::exportData()
{
    QString path;
    if (reportFailures([&] { path = BackupActions::exportToDocuments(); })) {
        emit exported(path);
    }
}

void SettingsActions::importData(const QUrl& file)
{
    if (file.isEmpty()) {
        return;
    }
    if (reportFailures([&] {
            BackupActions::importFromFile(file.toLocalFile());
            m_container->favorites()->reload();
            m_container->blacklist()->reload();
        })) {
        emit imported();
    }
}

void SettingsActions::unblockSite(qint64 id)
{
    if (reportFailures([&] { m_container->blacklist()->unblock(id); })) {
        emit unblocked();
    }
}

void SettingsActions::clearBlockList()
{
    if (reportFailures([&] { m_container->blacklist()->clear(); })) {
        emit blockListCleared();
    }
}

QVariantList SettingsActions::builtInLanguages()
{
    QVariantList languages;
    for (const BuiltInLocale& locale : loadBuiltInLocales()) {
        languages.append(QVariantMap{{QStringLiteral("code"), locale.code},
                                     {QStringLiteral("name"), locale.name},
                                     {QStringLiteral("asset"), locale.asset}});
    }
    return languages;
}

QVariantList SettingsActions::downloadableLanguages(const QVariantList& remoteEntries)
{
    QList<RemoteLocaleInfo> remote;
    for (const QVariant& entry : remoteEntries) {
        const QVariantMap fields = entry.toMap();
        remote.append({fields.value(QStringLiteral("locale")).toString(),
                       fields.value(QStringLiteral("name")).toString(),
                       fields.value(QStringLiteral("url")).toString()});
    }
    QVariantList languages;
    for (const RemoteLocaleInfo& locale : downloadableLocales(remote, loadBuiltInLocales())) {
        languages.append(QVariantMap{{QStringLiteral("locale"), locale.locale},
                                     {QStringLiteral("name"), locale.name},
                                     {QStringLiteral("url"), locale.url}});
    }
    return languages;
}

void SettingsActions::useLanguage(const QString& asset)
{
    QString applied;
    if (reportFailures([&] {
            const L10nBundle bundle = L10nBundle::loadAsset(asset);
            m_container->l10n()->use(bundle);
            applied = bundle.t(QStringLiteral("languageApplied"));
        })) {
        emit languageApplied(applied);
    }
}

void SettingsActions::importLanguage(const QUrl& file)
{
    if (file.isEmpty()) {
        return;
    }
    QString applied;
    if (reportFailures([&] {
            const L10nBundle bundle = LocaleInstall::installFromFile(file.toLocalFile());
            m_container->l10n()->use(bundle);
            applied = bundle.t(QStringLiteral("languageApplied"));
        })) {
        emit languageApplied(applied);
    }
}

void SettingsActions::installRemoteLanguage(const QString& urlOrPath)
{
    m_container->remoteLocales()->install(
        urlOrPath, this,
        [this](const L10nBundle& bundle) {
            if (reportFailures([&] { m_container->l10n()->use(bundle); })) {
                emit languageApplied(bundle.t(QStringLiteral("languageApplied")));
            }
        },
        [this](const QString& message) { emit errorReported(message); });
}

} // namespace brindle

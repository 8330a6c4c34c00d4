#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace brindle {

class AppContainer;
class BoolSettingController;

// What the settings panel changes, with every failure turned into errorReported(message) instead of
// an exception through QML; the panel shows it as an error toast and keeps what was stored.
class SettingsActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(brindle::AppContainer* container READ container WRITE setContainer NOTIFY containerChanged)
    // The theme mode's name: "light", "dark" or "system".
    Q_PROPERTY(QString themeMode READ themeMode NOTIFY themeModeChanged)
    // The theme's brightness differs from the one the pages started with (they follow it from
    // the next start): the theme row says so.
    Q_PROPERTY(bool pagesThemeAfterRestart READ pagesThemeAfterRestart NOTIFY themeModeChanged)
    Q_PROPERTY(QString versionLabel READ versionLabel CONSTANT)
    // Where exportData writes its backups, so the import's file dialog opens there.
    Q_PROPERTY(QUrl exportFolder READ exportFolder CONSTANT)

public:
    explicit SettingsActions(QObject* parent = nullptr);

    AppContainer* container() const { return m_container; }
    void setContainer(AppContainer* container);
    QString themeMode() const;
    bool pagesThemeAfterRestart() const;
    static QString versionLabel();
    static QUrl exportFolder();

    // The mode of that name; "system" for a name that is none of the three.
    Q_INVOKABLE void setThemeMode(const QString& name);
    // "horizontal", or anything else for vertical.
    Q_INVOKABLE void setTabLayout(const QString& layout);
    // How the tabs sheet lays out its cards: "list", "grid2" or "grid3"; any other name is
    // taken for "grid2", as a stored value would be.
    Q_INVOKABLE void setTabsSheetLayout(const QString& layout);
    Q_INVOKABLE void setSwitch(brindle::BoolSettingController* setting, bool on);
    // The media screens' smallest picture side (0, 480, 720 or 1080) and picture columns (1 to 3).
    Q_INVOKABLE void setMinimumImageSize(int pixels);
    // The zoom of pages without a site level of their own, in percent (one of the choices).
    Q_INVOKABLE void setDefaultZoom(int percent);
    // The default zoom's choices for a segmented choice: [{value: "75", label}, ...], smallest
    // first, each label `levelFormat` with its "%1" replaced by the percentage.
    Q_INVOKABLE static QVariantList defaultZoomOptions(const QString& levelFormat);
    Q_INVOKABLE void setImageColumns(int columns);
    // Asks the system to make Brindle the default browser (or opens where the user can).
    Q_INVOKABLE void requestDefaultBrowser();
    // Writes the backup to the documents folder; exported(path) or errorReported(message).
    Q_INVOKABLE void exportData();
    // Restores a backup file, then reloads the favourites and the block list; imported() or
    // errorReported(message). Restored preferences apply from the next start.
    Q_INVOKABLE void importData(const QUrl& file);
    // The block list: one site, or all of them; unblocked() / blockListCleared() or errorReported(message).
    Q_INVOKABLE void unblockSite(qint64 id);
    Q_INVOKABLE void clearBlockList();
    // The languages that ship with the program: [{code, name, asset}, ...].
    Q_INVOKABLE static QVariantList builtInLanguages();
    // Of the endpoint's entries ([{locale, name, url}, ...]), those the page offers to download:
    // each language once, and none that ships with the program.
    Q_INVOKABLE static QVariantList downloadableLanguages(const QVariantList& remoteEntries);
    // Makes the language of that asset active and remembers it; languageApplied(text) carries
    // the confirmation worded in the new language, as the screen around it already is, or
    // errorReported(message).
    Q_INVOKABLE void useLanguage(const QString& asset);
    // Installs a locale file from disk and makes it active; languageApplied(text) in the new
    // language, or errorReported(message) with the validation's reason and nothing changed.
    Q_INVOKABLE void importLanguage(const QUrl& file);
    // Downloads a language the locale endpoint offers, installs it and makes it active; the
    // same signals as importLanguage, later.
    Q_INVOKABLE void installRemoteLanguage(const QString& urlOrPath);

signals:
    void containerChanged();
    void themeModeChanged();
    void exported(const QString& path);
    void imported();
    void unblocked();
    void blockListCleared();
    void languageApplied(const QString& text);
    void errorReported(const QString& message);

private:
    template <typename Action> bool reportFailures(Action action);

    QPointer<AppContainer> m_container;
};

} // namespace brindle

// The desktop settings panel on the real controllers: switches and choices act at once, the pin
// row follows the tab layout, the block list row counts, and export writes a backup it reports.
#include "core/local_db.h"
#include "core/paths.h"
#include "core/service_endpoint.h"
#include "panel_test_window.h"
#include "providers/blacklist_controller.h"
#include "shell/settings_actions.h"
#include "support/local_http_server.h"

#include <QDir>
#include <QFileInfo>
#include <QQmlEngineExtensionPlugin>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>
#include <httplib.h>

Q_IMPORT_QML_PLUGIN(BrindlePlugin)

using namespace brindle;

namespace {

const QByteArray kWindow = R"(
import QtQuick
import QtQuick.Window
import Brindle
Window {
    width: 500; height: 1400
    property int closes: 0
    DesktopSettingsPanel {
        objectName: "panel"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        onCloseRequested: closes++
    }
}
)";

const QByteArray kBlockListWindow = R"(
import QtQuick
import QtQuick.Window
import Brindle
Window {
    width: 800; height: 700
    BlockListPage { objectName: "page"; anchors.fill: parent }
}
)";

const QByteArray kLanguagesWindow = R"(
import QtQuick
import QtQuick.Window
import Brindle
Window {
    width: 800; height: 600
    LanguagesPage { objectName: "page"; anchors.fill: parent }
}
)";

// The media queue's panel: its summary counts in the active language.
const QByteArray kQueueWindow = R"(
import QtQuick
import QtQuick.Window
import Brindle
Window {
    width: 400; height: 400
    DownloadQueuePanel { anchors.fill: parent; queue: Providers.mediaDownloadQueueProvider }
}
)";

} // namespace

class TestSettingsPanel : public QObject {
    Q_OBJECT

    test::PanelTestWindow m_env;
    // The locale endpoint: its index offers a shipped language and one language twice.
    test::LocalHttpServer m_service{[](httplib::Server& routes) {
        routes.Get("/l10n/index.json", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(R"({"locales": [{"locale": "de", "name": "Deutsch", "url": "/l10n/de.brl10n"},
                {"locale": "fr", "name": "Français", "url": "/l10n/fr.brl10n"},
                {"locale": "FR", "name": "French", "url": "/l10n/fr2.brl10n"}]})",
                                 "application/json");
        });
    }};

    // Found in the visual tree: the choice segments are a repeater's items.
    QQuickItem* item(const char* name) const { return m_env.visualItems(QString::fromLatin1(name)).value(0); }

    // Every text on screen, the toasts' included.
    QStringList shownTexts() const
    {
        QStringList texts;
        const auto shown = [](QQuickItem* item) { return item->inherits("QQuickText") && item->isVisible(); };
        for (QQuickItem* text : m_env.visualItems(shown)) {
            texts << text->property("text").toString();
        }
        return texts;
    }

    bool switchShown(const char* row) const
    {
        return item(row)->findChild<QQuickItem*>(QStringLiteral("settingSwitch"))->property("checked").toBool();
    }

private slots:
    // Before any languages page asks for the index, which is fetched once per run.
    void initTestCase() { ServiceEndpoint::setBase(m_service.url("/")); }

    void init() { QVERIFY(m_env.show(kWindow)); }

    void switchesActOnTheirSettings_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("key");
        QTest::newRow("ad blocker") << "adBlockRow"
                                    << "ad_block";
        QTest::newRow("popup prevention") << "popupBlockRow"
                                          << "popup_block";
        QTest::newRow("restore last session") << "restoreRow"
                                              << "restore_last_session";
        QTest::newRow("wallpaper") << "wallpaperRow"
                                   << "wallpaper_enabled";
    }

    void switchesActOnTheirSettings()
    {
        QFETCH(QString, row);
        QFETCH(QString, key);
        const QByteArray name = row.toLatin1();
        QTRY_VERIFY(item(name.constData()));
        const bool before = switchShown(name.constData());
        m_env.click(item(name.constData()));
        QTRY_COMPARE(switchShown(name.constData()), !before);
        QCOMPARE(LocalDb::getBool(key, before), !before);
        m_env.click(item(name.constData()));
        QTRY_COMPARE(switchShown(name.constData()), before);
        QCOMPARE(LocalDb::getBool(key, !before), before);
    }

    void choicesSetThemeAndLayoutAndThePinRowFollows()
    {
        m_env.click(item("segment_dark"));
        QTRY_COMPARE(m_env.container().themeMode()->state(), prefs::AppThemeMode::dark);
        QCOMPARE(LocalDb::getSetting("theme_mode"), std::optional<QString>("dark"));

        m_env.click(item("segment_horizontal"));
        QTRY_COMPARE(m_env.container().tabLayout()->state(), QString("horizontal"));
        QVERIFY(!item("pinRow")->isVisible());
        m_env.click(item("segment_vertical"));
        QTRY_VERIFY(item("pinRow")->isVisible());
        QCOMPARE(LocalDb::getSetting("tab_layout"), std::optional<QString>("vertical"));
    }

    void blockListRowCountsTheSites()
    {
        QTRY_VERIFY(shownTexts().contains("No blocked sites"));
        for (const char* host : {"a.test", "b.test", "c.test"}) {
            LocalDb::addBlacklist(QString::fromLatin1(host), std::nullopt);
        }
        m_env.container().blacklist()->reload();
        QTRY_VERIFY(shownTexts().contains("3 blocked sites"));
    }

    void exportWritesTheBackupAndSaysWhere()
    {
        m_env.click(item("exportRow"));
        QDir documents(Paths::documentsDir());
        QTRY_COMPARE(documents.entryList({"brindlebrowser-export-*.json"}, QDir::Files).size(), 1);
        const QString path = documents.filePath(documents.entryList({"brindlebrowser-export-*.json"}).first());
        QFile backup(path);
        QVERIFY(backup.open(QIODevice::ReadOnly));
        QVERIFY(backup.readAll().contains("brindlebrowser-export-1"));
        QTRY_VERIFY(shownTexts().contains("Export data: " + path));
    }

    void importReloadsTheListsOrReportsWithoutChangingAnything()
    {
        SettingsActions actions;
        actions.setContainer(&m_env.container());
        QSignalSpy exported(&actions, &SettingsActions::exported);
        QSignalSpy imported(&actions, &SettingsActions::imported);
        QSignalSpy errors(&actions, &SettingsActions::errorReported);
        LocalDb::addFavorite("Kept", "https://kept.example/");
        actions.exportData();
        QCOMPARE(exported.size(), 1);
        const QString backup = exported.first().first().toString();

        LocalDb::addFavorite("Later", "https://later.example/");
        m_env.container().favorites()->reload();
        const qsizetype withLater = m_env.container().favorites()->state().size();
        actions.importData(QUrl::fromLocalFile(backup));
        QCOMPARE(imported.size(), 1);
        QCOMPARE(m_env.container().favorites()->state().size(), withLater - 1); // reloaded at once

        QTemporaryFile broken;
        QVERIFY(broken.open());
        broken.write("{\"format\": \"something else\"}");
        broken.close();
        actions.importData(QUrl::fromLocalFile(broken.fileName()));
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().first().toString(), QString("Unsupported export format"));
        QCOMPARE(m_env.container().favorites()->state().size(), withLater - 1);
    }

    // The file dialog is built on first use; what the user picks in it is imported.
    void importRowAsksForTheBackupInTheFileDialog()
    {
        SettingsActions actions;
        actions.setContainer(&m_env.container());
        QSignalSpy exported(&actions, &SettingsActions::exported);
        LocalDb::addFavorite("Kept", "https://kept.example/");
        actions.exportData();
        QCOMPARE(exported.size(), 1);
        LocalDb::addFavorite("Later", "https://later.example/");
        m_env.container().favorites()->reload();
        const qsizetype withLater = m_env.container().favorites()->state().size();

        QQuickItem* chooser = item("importChooser");
        QVERIFY(chooser);
        QVERIFY(!chooser->property("dialog").value<QObject*>());
        m_env.click(item("importRow"));
        QTRY_VERIFY(chooser->property("opened").toBool());
        QObject* dialog = chooser->property("dialog").value<QObject*>();
        QCOMPARE(dialog->property("title").toString(), QString("Import data"));
        QCOMPARE(dialog->property("nameFilters").toStringList(), QStringList{"JSON (*.json)"});

        // It opens where the backups are written; the user picks the file in the list, accepts.
        const QFileInfo backup(exported.first().first().toString());
        QCOMPARE(dialog->property("currentFolder").toUrl(), QUrl::fromLocalFile(backup.absolutePath()));
        QQuickItem* fileRow = nullptr;
        QTRY_VERIFY((fileRow = m_env
                                   .visualItems([&](QQuickItem* candidate) {
                                       return candidate->inherits("QQuickText") && candidate->isVisible() &&
                                              candidate->property("text").toString() == backup.fileName();
                                   })
                                   .value(0)));
        m_env.click(fileRow);
        QTRY_COMPARE(dialog->property("selectedFile").toUrl(), QUrl::fromLocalFile(backup.absoluteFilePath()));
        QVERIFY(QMetaObject::invokeMethod(dialog, "accept"));
        QTRY_COMPARE(m_env.container().favorites()->state().size(), withLater - 1);
        QTRY_VERIFY(shownTexts().contains("Done"));
    }

    void blockListPageUnblocksAndClearsAfterConfirming()
    {
        LocalDb::clearBlacklist();
        LocalDb::addBlacklist("ads.test", QString("https://ads.test/pop"));
        LocalDb::addBlacklist("spam.test", std::nullopt);
        BlacklistController& sites = *m_env.container().blacklist();
        sites.reload();
        QVERIFY(m_env.show(kBlockListWindow));
        QTRY_COMPARE(shownTexts().count("Unblock"), 2);
        QVERIFY(shownTexts().contains("2 blocked sites"));
        QVERIFY(shownTexts().contains("https://ads.test/pop"));

        QQuickItem* card = item("blockedSiteCard");
        const QString unblocked = card->property("host").toString();
        m_env.click(card->findChild<QQuickItem*>(QStringLiteral("unblockButton")));
        QTRY_COMPARE(sites.state().size(), 1);
        QVERIFY(sites.state().first().host != unblocked);
        QVERIFY(!LocalDb::isBlacklisted(unblocked));
        QTRY_VERIFY(shownTexts().contains("Site unblocked"));

        QObject* dialog = m_env.find<QObject>(QStringLiteral("clearBlockListDialog"));
        m_env.click(item("clearBlockListButton"));
        QTRY_VERIFY(dialog->property("visible").toBool());
        QVERIFY(QMetaObject::invokeMethod(dialog, "finish", Q_ARG(QVariant, QVariant(false))));
        QCOMPARE(sites.state().size(), 1); // cancelled: nothing changes
        m_env.click(item("clearBlockListButton"));
        QTRY_VERIFY(dialog->property("visible").toBool());
        QVERIFY(QMetaObject::invokeMethod(dialog, "finish", Q_ARG(QVariant, QVariant(true))));
        QTRY_COMPARE(sites.state().size(), 0);
        QVERIFY(LocalDb::listBlacklist().isEmpty());
        QTRY_VERIFY(item("blockListEmpty")->isVisible());
        QVERIFY(!item("clearBlockListButton")->isVisible());
        QVERIFY(shownTexts().contains("0 blocked sites"));
    }

    void choosingALanguageAppliesAndRemembersIt()
    {
        QVERIFY(m_env.show(kLanguagesWindow));
        QTRY_VERIFY(item("languageTile_de"));
        QCOMPARE(item("languageTile_en")->property("selected").toBool(), true);
        m_env.click(item("languageTile_de"));
        QTRY_COMPARE(m_env.container().l10n()->state().locale(), QString("de"));
        QCOMPARE(LocalDb::getSetting("locale"), std::optional<QString>("de"));
        QTRY_COMPARE(item("languageTile_de")->property("selected").toBool(), true);
        QCOMPARE(item("languageTile_en")->property("selected").toBool(), false);
        QVERIFY(shownTexts().contains("Deutsch"));
        QVERIFY(shownTexts().contains("DE"));
        // Worded in the language chosen, as everything around it now is.
        QTRY_VERIFY(shownTexts().contains(QString::fromUtf8("Sprache übernommen")));
        QVERIFY(!shownTexts().contains("Language applied"));

        m_env.click(item("languageTile_en"));
        QTRY_COMPARE(m_env.container().l10n()->state().locale(), QString("en"));
    }

    void remoteCardListsEachLanguageOnceAndNoShippedOne()
    {
        QVERIFY(m_env.show(kLanguagesWindow));
        QTRY_COMPARE(m_env.visualItems(QStringLiteral("remoteLanguageTile_fr")).size(), 1);
        QVERIFY(m_env.visualItems(QStringLiteral("remoteLanguageTile_FR")).isEmpty());
        QVERIFY(m_env.visualItems(QStringLiteral("remoteLanguageTile_de")).isEmpty());
        QCOMPARE(m_env.visualItems(QStringLiteral("languageTile_de")).size(), 1);
        QVERIFY(!item("noRemoteLanguages")->isVisible());
    }

    void importedLanguageFileBecomesActiveOrIsRefused()
    {
        SettingsActions actions;
        actions.setContainer(&m_env.container());
        QSignalSpy applied(&actions, &SettingsActions::languageApplied);
        QSignalSpy errors(&actions, &SettingsActions::errorReported);
        QTemporaryDir folder;
        QFile::copy(":/assets/l10n/de.brl10n", folder.filePath("de.brl10n"));
        actions.importLanguage(QUrl::fromLocalFile(folder.filePath("de.brl10n")));
        QCOMPARE(applied.size(), 1);
        QCOMPARE(applied.first().first().toString(), QString::fromUtf8("Sprache übernommen")); // in the new language
        QCOMPARE(m_env.container().l10n()->state().locale(), QString("de"));

        QFile broken(folder.filePath("broken.brl10n"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("{\"format\": \"brindlebrowser-l10n-1\"}");
        broken.close();
        actions.importLanguage(QUrl::fromLocalFile(broken.fileName()));
        QCOMPARE(errors.size(), 1);
        QCOMPARE(m_env.container().l10n()->state().locale(), QString("de")); // unchanged
        actions.useLanguage("assets/l10n/en.brl10n");
    }

    void queueSummaryCountsInTheActiveLanguage()
    {
        QVERIFY(m_env.show(kQueueWindow));
        QTRY_COMPARE(item("queueSummary")->property("text").toString(), QString("0 in queue"));
        SettingsActions actions;
        actions.setContainer(&m_env.container());
        actions.useLanguage("assets/l10n/de.brl10n");
        QTRY_COMPARE(item("queueSummary")->property("text").toString(), QString("0 in der Warteschlange"));
        actions.useLanguage("assets/l10n/en.brl10n");
    }

    void closeButtonAsksToClose()
    {
        m_env.click(item("settingsClose"));
        QCOMPARE(m_env.window()->property("closes").toInt(), 1);
    }
};

QTEST_MAIN(TestSettingsPanel)
#include "test_settings_panel.moc"

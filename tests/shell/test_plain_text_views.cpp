// Text from pages reaches the chrome as titles and addresses. Each view shows it as its literal
// characters, and the chrome's QML engine never goes to the network for it.
#include "chrome_test_window.h"
#include "core/paths.h"
#include "providers/favorites_controller.h"
#include "providers/history_controller.h"
#include "shell/chrome_network_guard.h"
#include "support/local_http_server.h"

#include <QQmlEngineExtensionPlugin>
#include <QtTest>
#include <httplib.h>

Q_IMPORT_QML_PLUGIN(BrindlePlugin)

using namespace brindle;
using test::ChromeTestWindow;
using test::LocalHttpServer;

namespace {

constexpr int kPlainText = 0; // Text.PlainText

const QByteArray kHome =
    "import QtQuick\nimport Brindle\n"
    "DesktopHomePanel { appName: 'Vesk'; searchHint: 'Search'; recentLabel: 'Recent'; addLabel: 'Add' }";
const QByteArray kSuggestions = "import QtQuick\nimport Brindle\n"
                                "Item { property alias items: card.items\n"
                                "  HistorySuggestions { id: card; x: 10; y: 10; width: 600 } }";
const QByteArray kChrome = "import QtQuick\nimport Brindle\nDesktopChrome { hintText: 'Search' }";

// The text items of the view that show exactly `text`.
QList<QQuickItem*> itemsShowing(const ChromeTestWindow& window, const QString& text)
{
    return window.findWhere([&text](QQuickItem* item) {
        return item->inherits("QQuickText") && item->property("text").toString() == text;
    });
}

} // namespace

class TestPlainTextViews : public QObject {
    Q_OBJECT

    ChromeTestWindow m_window;
    LocalHttpServer m_server{[](httplib::Server& routes) {
        routes.Get("/track.png", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string("\x89PNG", 4), "image/png");
        });
    }};

    // Every text item of the current view that shows `title` is plain, and cut where it must be.
    void verifyShownPlainly(const char* view, const QString& title, bool cut)
    {
        m_window.settle();
        const QList<QQuickItem*> shown = itemsShowing(m_window, title);
        QVERIFY2(!shown.isEmpty(), view);
        for (QQuickItem* text : shown) {
            QVERIFY2(text->property("textFormat").toInt() == kPlainText, view);
            if (cut) {
                QVERIFY2(text->property("truncated").toBool(), view);
            }
        }
    }

private slots:
    void hostileTitlesAreShownAsTheirCharacters_data()
    {
        const QString tracker = m_server.url(QStringLiteral("/track.png")).toString();
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("cut");
        QTest::newRow("rich text with a picture from a loopback server")
            << QStringLiteral("<b><font color=\"red\" size=\"7\">PWNED</font></b><img src=\"%1\">").arg(tracker)
            << false;
        QTest::newRow("a link") << QStringLiteral("<a href=\"%1\">Sign in again</a>").arg(tracker) << false;
        QTest::newRow("entities") << QStringLiteral("&lt;b&gt;bold&lt;/b&gt; &amp; &#x41;") << false;
        QTest::newRow("right-to-left override") << QStringLiteral("Invoice \u202Efdp.exe") << false;
        QTest::newRow("100,000 characters") << QString(100000, QLatin1Char('W')) << true;
    }

    void hostileTitlesAreShownAsTheirCharacters()
    {
        QFETCH(QString, title);
        QFETCH(bool, cut);
        const QString url = QStringLiteral("https://hostile.example/");

        QQuickItem* home = m_window.show(kHome, QSize(900, 1100));
        QVERIFY(home);
        home->setProperty("favorites", QVariantList{QVariant::fromValue(FavoriteItem{1, title, url})});
        home->setProperty("history", QVariantList{QVariant::fromValue(HistoryItem{1, url, title, 1})});
        verifyShownPlainly("favourite tile and recent list", title, cut);
        QCOMPARE(itemsShowing(m_window, title).size(), 2);

        QQuickItem* suggestions = m_window.show(kSuggestions, QSize(640, 300));
        QVERIFY(suggestions);
        suggestions->setProperty("items", QVariantList{QVariant::fromValue(HistoryItem{1, url, title, 1})});
        verifyShownPlainly("history suggestions", title, cut);

        QQuickItem* chrome = m_window.show(kChrome, QSize(1000, 84));
        QVERIFY(chrome);
        chrome->setProperty(
            "tabs",
            QVariantList{QVariantMap{{"id", 1}, {"url", url}, {"title", title}, {"asleep", false}, {"isHome", false}}});
        chrome->setProperty("activeTabId", 1);
        verifyShownPlainly("tab row", title, cut);

        QVERIFY(m_server.requests().isEmpty());
    }

    void chromeLoadsOnlyItsOwnFiles_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("program resource") << "qrc:/qt/qml/Brindle/qml/shell/Main.qml" << true;
        QTest::newRow("tab picture") << "file:///profile/support/previews/7.png" << true;
        QTest::newRow("cache file") << "file:///profile/cache/wallpaper.jpg" << true;
        QTest::newRow("climbing out of the profile") << "file:///profile/support/../../etc/passwd" << false;
        QTest::newRow("a folder that only starts alike") << "file:///profile/supportive/x.png" << false;
        QTest::newRow("another local file") << "file:///etc/passwd" << false;
        QTest::newRow("file on another host") << "file://server/profile/support/x.png" << false;
        QTest::newRow("http") << "http://127.0.0.1:8933/track.png" << false;
        QTest::newRow("https") << "https://tracker.example/p.gif" << false;
        QTest::newRow("ftp") << "ftp://files.example/a.png" << false;
        QTest::newRow("no address") << "" << false;
    }

    void chromeLoadsOnlyItsOwnFiles()
    {
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        QCOMPARE(chromeMayLoad(QUrl(url), {"/profile/support", "/profile/cache/"}), allowed);
    }

    void pictureFromTheNetworkIsRefusedWithoutARequest()
    {
        const QString tracker = m_server.url(QStringLiteral("/track.png")).toString();
        QQuickItem* root =
            m_window.show("import QtQuick\nImage { objectName: 'picture'; cache: false }", QSize(50, 50));
        QVERIFY(root);
        root->setProperty("source", tracker);
        QTRY_COMPARE(root->property("status").toInt(), 3); // Image.Error
        QVERIFY(m_server.requests().isEmpty());
    }
};

QTEST_MAIN(TestPlainTextViews)
#include "test_plain_text_views.moc"

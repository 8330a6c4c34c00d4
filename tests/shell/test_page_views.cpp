#include "panel_test_window.h"

#include <QQmlEngineExtensionPlugin>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(BrindlePlugin)

using namespace brindle;

namespace {

// The error panel over a "page" that counts the clicks reaching it, and a load bar.
const QByteArray kWindow = R"(
import QtQuick
import QtQuick.Window
import Brindle
Window {
    id: root
    width: 640; height: 480
    property int pageClicks: 0
    property int retries: 0
    property real progress: 0
    property bool loading: false
    MouseArea { anchors.fill: parent; onClicked: pageClicks++ }
    PageErrorPanel {
        objectName: "errorPanel"
        anchors.fill: parent
        description: "net::ERR_NAME_NOT_RESOLVED"
        onRetry: retries++
    }
    PastelLoadBar {
        objectName: "loadBar"
        width: parent.width
        progress: root.progress
        loading: root.loading
    }
}
)";

} // namespace

class TestPageViews : public QObject {
    Q_OBJECT

    test::PanelTestWindow m_env;

private slots:
    void init() { QVERIFY(m_env.show(kWindow)); }

    void errorPanelCoversThePageAndRetries()
    {
        auto* panel = m_env.find<QQuickItem>(QStringLiteral("errorPanel"));
        m_env.clickAt(QPointF(30, 300));
        QCOMPARE(m_env.window()->property("pageClicks").toInt(), 0);

        m_env.click(panel->findChild<QQuickItem*>(QStringLiteral("tryAgainButton")));
        QCOMPARE(m_env.window()->property("retries").toInt(), 1);
        QCOMPARE(m_env.window()->property("pageClicks").toInt(), 0);
    }

    void errorPanelShowsTheEnginesDescriptionAsText()
    {
        auto* panel = m_env.find<QQuickItem>(QStringLiteral("errorPanel"));
        auto* description = m_env.find<QQuickItem>(QStringLiteral("errorDescription"));
        QCOMPARE(description->property("text").toString(), QString("net::ERR_NAME_NOT_RESOLVED"));
        // What the engine gives for a page that is not there: its error page's template.
        panel->setProperty(
            "description",
            QStringLiteral("No webpage was found for the web address: <strong jscontent=\"failedUrl\"></strong>"));
        panel->setProperty("address", QStringLiteral("http://127.0.0.1:8080/missing"));
        QCOMPARE(description->property("text").toString(),
                 QString("No webpage was found for the web address: http://127.0.0.1:8080/missing"));
    }

    void loadBarAppearsForALoadAndFadesAfterIt()
    {
        auto* bar = m_env.find<QQuickItem>(QStringLiteral("loadBar"));
        QQuickWindow* window = m_env.window();
        QVERIFY(!bar->property("drawn").toBool());

        window->setProperty("progress", 0.02);
        window->setProperty("loading", true);
        QTRY_COMPARE(bar->property("fade").toDouble(), 1.0);

        window->setProperty("progress", 1.0);
        window->setProperty("loading", false);
        QVERIFY(bar->property("drawn").toBool());
        QTRY_VERIFY(!bar->property("drawn").toBool());
    }
};

QTEST_MAIN(TestPageViews)
#include "test_page_views.moc"

// The downloads screen over a real download service fed by a loopback server: the empty view,
// a card per download, cancel on the running one, and clearing the finished ones.
#include "http_transfer/http_download.h"
#include "panel_test_window.h"
#include "providers/download_history_service.h"
#include "support/held_body.h"
#include "support/local_http_server.h"
#include "support/release_gate.h"

#include <QQmlContext>
#include <QQmlEngineExtensionPlugin>
#include <QTemporaryDir>
#include <QtTest>
#include <httplib.h>

Q_IMPORT_QML_PLUGIN(BrindlePlugin)

using namespace brindle;

namespace {

constexpr int kTimeoutMs = 10000;

const QByteArray kWindow = R"(
import QtQuick
import QtQuick.Window
import Brindle
Window {
    width: 800; height: 600
    DownloadsScreen {
        objectName: "screen"
        anchors.fill: parent
        downloads: downloadService
    }
}
)";

} // namespace

class TestDownloadsScreen : public QObject {
    Q_OBJECT

    test::ReleaseGate m_release;
    std::unique_ptr<test::LocalHttpServer> m_server;
    QTemporaryDir m_folder;
    // Before the window, so that the window goes first and never sees the service gone.
    DownloadHistoryService m_service{m_folder.path()};
    test::PanelTestWindow m_env;

    QList<QQuickItem*> cards() const { return m_env.visualItems(QStringLiteral("downloadCard")); }

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<test::LocalHttpServer>([this](httplib::Server& routes) {
            routes.Get("/done.bin", [](const httplib::Request&, httplib::Response& response) {
                response.set_content("done", "application/octet-stream");
            });
            // One chunk, then nothing until the test ends.
            routes.Get("/held.bin", [this](const httplib::Request&, httplib::Response& response) {
                test::serveHeldBody(response, m_release, "application/octet-stream");
            });
        });
    }

    void cleanupTestCase() { m_release.open(); }

    void cancelAndClearWorkOnTheirOwnCards()
    {
        DownloadHistoryService& service = m_service;
        m_env.engine().rootContext()->setContextProperty("downloadService", &service);
        QVERIFY(m_env.show(kWindow));
        QVERIFY(m_env.find<QQuickItem>("downloadsEmpty")->isVisible());

        service.start(new HttpDownload(QString(), m_server->url("/done.bin"), {}, {}, &service));
        service.start(new HttpDownload(QString(), m_server->url("/held.bin"), {}, {}, &service));
        QTRY_VERIFY_WITH_TIMEOUT(service.state().last().finished && service.state().first().receivedBytes > 0,
                                 kTimeoutMs);
        QTRY_COMPARE(cards().size(), 2);
        QVERIFY(!m_env.find<QQuickItem>("downloadsEmpty")->isVisible());

        // Newest first: the held download is the top card, and its cancel names it.
        QQuickItem* running = cards().first();
        QCOMPARE(running->property("fileName").toString(), QString("held.bin"));
        QQuickItem* cancel = nullptr;
        for (QQuickItem* child : running->childItems()) {
            if (child->objectName() == QLatin1String("downloadCancel")) {
                cancel = child;
            }
        }
        QVERIFY(cancel && cancel->isVisible());
        m_env.click(cancel);
        QTRY_COMPARE_WITH_TIMEOUT(service.state().first().state, DownloadState::cancelled, kTimeoutMs);
        QCOMPARE(service.state().last().state, DownloadState::completed);

        m_env.click(m_env.find<QQuickItem>("clearFinishedButton"));
        QTRY_COMPARE(cards().size(), 0);
        QVERIFY(m_env.find<QQuickItem>("downloadsEmpty")->isVisible());
    }
};

QTEST_MAIN(TestDownloadsScreen)
#include "test_downloads_screen.moc"

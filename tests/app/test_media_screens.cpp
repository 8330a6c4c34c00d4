// The media screens in the whole browser against pages from a real HTTP server on 127.0.0.1:
// the quick image panel follows the page (not the address field) and makes room beside it, and
// the media picker waits behind its loading dialog while the page is searched.
#include "core/paths.h"
#include "providers/bool_setting_controller.h"
#include "running_browser.h"
#include "support/html_route.h"
#include "support/local_http_server.h"
#include "support/png_bytes.h"
#include "support/temp_profile.h"

#include <QBuffer>
#include <QDir>
#include <QQmlEngineExtensionPlugin>
#include <QTest>
#include <QtTest>
#include <atomic>
#include <httplib.h>
#include <memory>

Q_IMPORT_QML_PLUGIN(BrindlePlugin)

using namespace brindle;
using App = test::RunningBrowser;
using test::kTimeoutMs;

namespace {

} // namespace

class TestMediaScreens : public QObject {
    Q_OBJECT

    std::unique_ptr<test::LocalHttpServer> m_server;
    std::unique_ptr<test::TempProfile> m_profile;
    std::unique_ptr<App> m_app;
    std::atomic<int> m_growingLoads{0};

    QString at(const QString& path) const { return m_server->url(path).toString(); }

    void open(const QString& address)
    {
        m_app->typeAddress(address);
        m_app->waitForDocument(address);
    }

    QQuickItem* panel() const { return qobject_cast<QQuickItem*>(m_app->find("quickImagePanel")); }
    int thumbnails() const { return int(m_app->visualChildren("quickImagePanel", "quickImage").size()); }

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<test::LocalHttpServer>([this](httplib::Server& routes) {
            test::htmlRoute(routes, "/gallery",
                            "<title>Gallery</title>"
                            "<img src='/img/red.png' width='640' height='480'>"
                            "<img src='/img/blue.png' width='800' height='600'>");
            // Every load of the page shows one picture more than the load before.
            routes.Get("/growing", [this](const httplib::Request&, httplib::Response& response) {
                const int load = ++m_growingLoads;
                std::string html = "<title>Growing</title>";
                for (int i = 1; i <= load; ++i) {
                    html += "<img src='/img/red.png?n=" + std::to_string(i) + "' width='640' height='480'>";
                }
                response.set_content(html, "text/html; charset=utf-8");
            });
            routes.Get(R"(/img/(\w+)\.png)", [](const httplib::Request& request, httplib::Response& response) {
                static const std::string red = test::pngBytes(64, 48, QColor(0xffd04040));
                static const std::string blue = test::pngBytes(64, 48, QColor(0xff4060d0));
                response.set_content(request.matches[1] == "red" ? red : blue, "image/png");
            });
        });
        m_profile = std::make_unique<test::TempProfile>();
        m_app = std::make_unique<App>();
        QVERIFY(m_app->window);
        m_app->window->resize(1200, 800);
        QTRY_VERIFY_WITH_TIMEOUT(m_app->shell(), kTimeoutMs);
        QTRY_VERIFY(m_app->shell()->property("hasActiveTab").toBool());
    }

    // Typed text is no page: the panel neither searches again on every key nor hands the text
    // on as the referrer; a save names the page the picture came from.
    void quickImagesFollowTheCommittedPage()
    {
        const QString gallery = at("/gallery");
        open(gallery);
        m_app->click("quickImagesButton");
        QTRY_COMPARE_WITH_TIMEOUT(thumbnails(), 2, kTimeoutMs);
        QCOMPARE(panel()->width(), 280.0);
        // The page makes room, so that its scroll bar is not under the panel.
        QQuickItem* view = m_app->webView();
        QTRY_COMPARE(view->mapToScene(QPointF(view->width(), 0)).x(), m_app->window->width() - 290.0);
        QObject* media = panel()->property("media").value<QObject*>();
        QTRY_VERIFY(!media->property("extracting").toBool());

        m_app->typeIntoAddressField(QStringLiteral("zz"));
        QCOMPARE(m_app->shell()->property("addressText").toString(), QStringLiteral("zz"));
        QVERIFY(!media->property("extracting").toBool());
        QCOMPARE(panel()->property("pageUrl").toString(), gallery);

        const auto pictureRequests = [this] {
            QList<test::LocalHttpServer::Request> found;
            for (const test::LocalHttpServer::Request& request : m_server->requests()) {
                if (request.path.startsWith(QLatin1String("/img/"))) {
                    found << request;
                }
            }
            return found;
        };
        const qsizetype beforeSave = pictureRequests().size();
        const QDir saved(QDir(Paths::picturesDir()).filePath("Vesk Browser Images"));
        m_app->clickAt(m_app->visualChildren("quickImagePanel", "quickImage").first(), 0.5);
        QTRY_VERIFY(!m_app->find("quickImagePanel"));
        QTRY_COMPARE_WITH_TIMEOUT(saved.entryList({"br_img_*.png"}, QDir::Files).size(), 1, kTimeoutMs);
        // The page's own requests, the thumbnails' and the save's all name the page.
        const QList<test::LocalHttpServer::Request> requests = pictureRequests();
        QVERIFY(requests.size() > beforeSave);
        for (const test::LocalHttpServer::Request& request : requests) {
            QCOMPARE(request.headers.value("referer"), gallery);
        }
        QMetaObject::invokeMethod(m_app->shell(), "restoreAddress");
    }

    // Reloading the page keeps its address; the end of the load alone makes the panel search
    // again, and the grid grows by the page's new picture. Unpinned, a click beside it closes it;
    // pinned, it stays.
    void quickImagesSearchAgainWhenALoadEnds()
    {
        open(at("/growing"));
        const int shown = m_growingLoads;
        m_app->click("quickImagesButton");
        QTRY_COMPARE_WITH_TIMEOUT(thumbnails(), shown, kTimeoutMs);
        QMetaObject::invokeMethod(m_app->shell(), "reloadOrStop");
        QTRY_COMPARE_WITH_TIMEOUT(int(m_growingLoads), shown + 1, kTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(thumbnails(), shown + 1, kTimeoutMs);

        const QPoint beside(m_app->window->width() / 3, m_app->window->height() / 2);
        m_app->container.quickImagePinned()->set(true);
        QTest::mouseClick(m_app->window, Qt::LeftButton, {}, beside);
        QVERIFY(panel());
        m_app->container.quickImagePinned()->set(false);
        QTest::mouseClick(m_app->window, Qt::LeftButton, {}, beside);
        QTRY_VERIFY(!panel());
    }

    // "Page images" first searches the page behind a dialog that cannot be dismissed, then the
    // picker comes up with what was found.
    void pickerWaitsBehindALoadingDialog()
    {
        open(at("/gallery"));
        // The page keeps itself busy for a while, so the search for its pictures waits as it
        // would on a heavy page, however fast this machine is.
        m_app->evaluateInPage(QStringLiteral("setTimeout(function () { var end = Date.now() + 4000;"
                                             " while (Date.now() < end) {} }, 0); 'busy'"));
        QTest::keyClick(m_app->window, Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(m_app->find("browserMenu") && m_app->find("browserMenu")->property("visible").toBool());
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(m_app->window, Qt::Key_Down);
        }
        QTest::keyClick(m_app->window, Qt::Key_Return);
        QObject* dialog = m_app->find("mediaLoadingDialog");
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("visible").toBool());
        QObject* picker = m_app->find("mediaPicker");
        QVERIFY(picker);
        QVERIFY(!picker->property("visible").toBool());
        QTest::keyClick(m_app->window, Qt::Key_Escape);
        QVERIFY(dialog->property("visible").toBool());

        QTRY_VERIFY_WITH_TIMEOUT(picker->property("visible").toBool(), kTimeoutMs);
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QCOMPARE(picker->property("picker").value<QObject*>()->property("visibleCount").toInt(), 2);
        QTest::keyClick(m_app->window, Qt::Key_Escape);
        QTRY_VERIFY(!m_app->find("mediaPicker"));
    }

    void cleanupTestCase()
    {
        m_app.reset();
        m_profile.reset();
    }
};

int main(int argc, char** argv) { return test::runBrowserTest<TestMediaScreens>(argc, argv); }

#include "test_media_screens.moc"

// When the first screen of a start is complete, and what waits for it: the decision by a table
// of event sequences, then the shell and the container on a real profile and a loopback
// wallpaper endpoint, where the current wallpaper's sync begins only once the start's first page
// has loaded.
#include "core/service_endpoint.h"
#include "shell/shell_controller.h"
#include "shell/startup_settle.h"
#include "shell_test_environment.h"
#include "support/wallpaper_endpoint.h"

#include <QtTest>
#include <chrono>
#include <memory>

using namespace brindle;

namespace {

constexpr int kTimeoutMs = 10000;
constexpr auto kNoLimit = std::chrono::hours(1);

} // namespace

// Each script is a sequence of events: "page" and "nothing" (what the start opened), "loading"
// and "idle" (the page's reports), "home" (the home shown). A "!" after an event says that this
// event completes the first screen; every other event must not.
class TestStartupSettle : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ShellTestEnvironment> m_shell;
    std::unique_ptr<test::WallpaperEndpoint> m_endpoint;

    AppContainer& container() { return m_shell->container; }

    // The current wallpaper of a start whose first screen is `address` (empty: the home), its
    // work held as main holds it. The catalogue, never held, syncs meanwhile: once it has, the
    // current wallpaper's own sync would have had its turn too.
    CurrentWallpaperController* startHeldOn(ShellController& shell, const QString& address,
                                            std::chrono::milliseconds limit = kNoLimit)
    {
        container().holdStartupWork(limit);
        if (!address.isEmpty()) {
            // The page is the last session's, which the start restores.
            container().restoreLastSession()->set(true);
            container().tabs()->load();
            container().tabs()->navigateActive(address);
        }
        CurrentWallpaperController* current = container().currentWallpaper();
        shell.setContainer(&container());
        shell.start();
        WallpaperCatalogController* catalogue = container().wallpaperCatalog();
        if (!QTest::qWaitFor([catalogue] { return !catalogue->loading(); }, kTimeoutMs)) {
            return nullptr;
        }
        return current;
    }

private slots:
    void init()
    {
        m_shell = std::make_unique<test::ShellTestEnvironment>();
        m_endpoint = std::make_unique<test::WallpaperEndpoint>();
        m_endpoint->setManifest(R"({"wallpapers": [{"id": "sky", "url": "/w/sky.png"}]})");
        m_endpoint->setPicture(QStringLiteral("/w/sky.png"), "picture of sky");
        ServiceEndpoint::setBase(m_endpoint->base());
    }

    void cleanup()
    {
        m_shell.reset();
        m_endpoint.reset();
    }

    void completesOnce_data()
    {
        QTest::addColumn<QString>("script");

        QTest::newRow("a start that loads nothing completes at once") << "nothing! loading idle home";
        QTest::newRow("a page completes when its load ends") << "page loading loading idle! loading idle";
        QTest::newRow("an idle report before the load is the page as it was") << "page idle loading idle!";
        QTest::newRow("a load reported before the start said so still counts") << "loading page idle!";
        QTest::newRow("a load that ended before the start said so completes it") << "loading idle page! loading idle";
        QTest::newRow("an idle report before the start is not the load") << "idle page loading idle!";
        QTest::newRow("the home shown in place of the page completes it") << "page loading home! idle";
        QTest::newRow("the home before the start completes it") << "home! page loading idle";
        QTest::newRow("a page that never loads waits") << "page idle idle";
    }

    void completesOnce()
    {
        QFETCH(QString, script);
        StartupSettle settle;
        for (const QString& step : script.split(' ')) {
            const bool expected = step.endsWith('!');
            const QString event = expected ? step.chopped(1) : step;
            bool completed = false;
            if (event == "page" || event == "nothing") {
                completed = settle.begin(event == "page");
            } else if (event == "loading" || event == "idle") {
                completed = settle.pageReport(event == "loading");
            } else if (event == "home") {
                completed = settle.homeShown();
            } else {
                QFAIL(qPrintable("unknown step " + step));
            }
            QVERIFY2(completed == expected, qPrintable(step));
        }
    }

    void wallpaperWaitsForTheFirstPage()
    {
        ShellController shell;
        CurrentWallpaperController* current = startHeldOn(shell, QStringLiteral("http://127.0.0.1:9/first"));
        QVERIFY(current);
        shell.pageHost()->navigation()->handleLoadProgress(10);
        QCoreApplication::processEvents();
        QVERIFY(current->loading());
        QCOMPARE(m_endpoint->manifestHits(), 1);

        shell.pageHost()->navigation()->handleLoadProgress(100);
        QTRY_VERIFY_WITH_TIMEOUT(!current->loading(), kTimeoutMs);
        QCOMPARE(current->entryMap().value("id").toString(), QString("sky"));
        QCOMPARE(m_endpoint->manifestHits(), 2);
    }

    void homeStartShowsTheWallpaperAtOnce()
    {
        ShellController shell;
        CurrentWallpaperController* current = startHeldOn(shell, QString());
        QVERIFY(current);
        QTRY_VERIFY_WITH_TIMEOUT(!current->loading(), kTimeoutMs);
        QCOMPARE(m_endpoint->manifestHits(), 2);
    }

    // A first page that never reports the end of its load holds the wallpaper back only so long.
    void slowFirstPageHoldsTheWallpaperOnlyUntilTheLimit()
    {
        ShellController shell;
        CurrentWallpaperController* current =
            startHeldOn(shell, QStringLiteral("http://127.0.0.1:9/slow"), std::chrono::milliseconds(50));
        QVERIFY(current);
        shell.pageHost()->navigation()->handleLoadProgress(10);
        QTRY_VERIFY_WITH_TIMEOUT(!current->loading(), kTimeoutMs);
        QCOMPARE(m_endpoint->manifestHits(), 2);
    }
};

QTEST_MAIN(TestStartupSettle)
#include "test_startup_settle.moc"

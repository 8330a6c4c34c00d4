// The ad-block page script in a real web engine page, against fixture pages from a loopback
// server. Most tests install a fake clock before the script (fixtures/adblock/test_env.js), so
// its 400 ms and 2500 ms timers are fired by the test instead of waited for.
#include "browser/ad_block_script.h"
#include "support/local_http_server.h"
#include "support/release_gate.h"
#include "support/web_page.h"

#include <QFile>
#include <QSignalSpy>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineScriptCollection>
#include <httplib.h>

using brindle::test::LocalHttpServer;
using brindle::test::ReleaseGate;
using brindle::test::WebPage;

namespace {

const QString kFixtures = QStringLiteral(BRINDLE_ADBLOCK_FIXTURES);

enum Setup {
    FakeClock = 1,     // the test environment script
    DocumentStart = 2, // the ad-block script injected at document start
};

QString readFixture(const QString& name)
{
    QFile file(kFixtures + u'/' + name);
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("missing fixture %s", qPrintable(name));
    }
    return QString::fromUtf8(file.readAll());
}

QWebEngineScript testEnvironment()
{
    QWebEngineScript script;
    script.setName(QStringLiteral("test-environment"));
    script.setSourceCode(readFixture(QStringLiteral("test_env.js")));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(false);
    return script;
}

// What became of the element with this id, from the references saved by rememberElements().
QString outcomeScript(const QString& id)
{
    return QStringLiteral("(function () {"
                          "  var el = window.__saved['%1'];"
                          "  if (!el) return 'missing';"
                          "  if (!el.isConnected)"
                          "    return el.getAttribute('data-brindlebrowser-adblocked') === '1' &&"
                          "           el.style.getPropertyValue('display') === 'none' &&"
                          "           el.style.getPropertyPriority('display') === 'important' ? 'removed' : 'detached';"
                          "  return getComputedStyle(el).display === 'none' ? 'hidden' : 'shown';"
                          "})()")
        .arg(id);
}

const QString kRememberElements = QStringLiteral(
    "window.__saved = {}; document.querySelectorAll('[id]').forEach(function (el) { __saved[el.id] = el; }); true");

const QString kAppendCornerAd = QStringLiteral(
    "(function () { var ad = document.createElement('div'); ad.className = 'promo ad';"
    "  ad.style.cssText = 'position:fixed;right:0;bottom:0;width:300px;height:250px;z-index:99999';"
    "  document.body.appendChild(ad); (window.__added = window.__added || []).push(ad); return true; })()");

} // namespace

class TestAdBlockPage : public QObject {
    Q_OBJECT

public:
    TestAdBlockPage()
        : m_server([this](httplib::Server& routes) {
              routes.set_mount_point("/", BRINDLE_ADBLOCK_FIXTURES);
              routes.Get("/held.png", [this](const httplib::Request&, httplib::Response& response) {
                  m_heldPicture.wait();
                  response.set_content("not a picture", "text/plain");
              });
          })
    {
    }
    ~TestAdBlockPage() override { m_heldPicture.open(); }

private:
    ReleaseGate m_heldPicture; // holds loading.html's picture, so that page stays loading
    LocalHttpServer m_server;

    void load(WebPage& page, const QString& fixture, int setup = FakeClock | DocumentStart)
    {
        if (setup & FakeClock) {
            page.page().scripts().insert(testEnvironment());
        }
        if (setup & DocumentStart) {
            page.page().scripts().insert(brindle::AdBlock::documentStartScript());
        }
        QVERIFY(page.load(m_server.url(QLatin1Char('/') + fixture)));
    }

    static QString text(WebPage& page, const QString& script) { return page.run(script).toString(); }

    // Fires the sweep timers that page changes left pending until none is left (a sweep that
    // removes elements is itself a change, seen once the script that ran it has finished), and
    // gives the timers still pending.
    static QString drainSweeps(WebPage& page)
    {
        for (int round = 0; round < 10 && page.run("__testTimers.fire(400)").toInt() > 0; ++round) {
        }
        return text(page, "__testTimers.pending()");
    }
    static bool isTrue(WebPage& page, const QString& script) { return page.run(script).toBool(); }

private slots:
    void adFrameAndAdLinkHiddenMarkedAndRemoved()
    {
        WebPage page;
        load(page, QStringLiteral("ad_frame.html"));
        QVERIFY(isTrue(page, kRememberElements));
        QCOMPARE(text(page, outcomeScript("ad-frame")), QStringLiteral("shown")); // nothing swept yet
        drainSweeps(page);
        QCOMPARE(text(page, outcomeScript("ad-frame")), QStringLiteral("removed"));
        QCOMPARE(text(page, outcomeScript("ad-link")), QStringLiteral("removed"));
        QCOMPARE(text(page, outcomeScript("video")), QStringLiteral("shown"));
        QCOMPARE(text(page, outcomeScript("next")), QStringLiteral("shown"));
        QCOMPARE(text(page, outcomeScript("story")), QStringLiteral("shown"));
        QCOMPARE(page.run("document.querySelectorAll('style#brindlebrowser-adblock').length").toInt(), 1);
    }

    void overlaysRemovedOnlyWhenTheyLookLikeAds_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("fixed 300x250 sticky-ad over the style sheet") << "sticky"
                                                                      << "removed";
        QTest::newRow("fixed sticky-ad: style sheet") << "sticky-plain"
                                                      << "hidden";
        QTest::newRow("corner, ad name") << "corner-named"
                                         << "removed";
        QTest::newRow("corner, z-index 5000") << "corner-low-z"
                                              << "shown";
        QTest::newRow("covering 80x50 %, ad name") << "covering-named"
                                                   << "removed";
        QTest::newRow("covering 80x50 %, ad network frame") << "covering-frame"
                                                            << "removed";
        QTest::newRow("covering 80x50 %, no sign of an ad") << "covering-plain"
                                                            << "shown";
        QTest::newRow("static banner") << "static-banner"
                                       << "removed";
        QTest::newRow("static header") << "static-header"
                                       << "shown";
    }

    void overlaysRemovedOnlyWhenTheyLookLikeAds()
    {
        QFETCH(QString, id);
        QFETCH(QString, outcome);
        WebPage page;
        load(page, QStringLiteral("overlays.html"));
        QVERIFY(isTrue(page, kRememberElements));
        drainSweeps(page);
        QCOMPARE(text(page, outcomeScript(id)), outcome);
    }

    void openLightboxLeftAloneWithItsScrollLock()
    {
        WebPage page;
        load(page, QStringLiteral("lightbox.html"));
        QVERIFY(isTrue(page, kRememberElements));
        drainSweeps(page);
        QCOMPARE(text(page, outcomeScript("lightbox")), QStringLiteral("shown"));
        QCOMPARE(text(page, outcomeScript("caption")), QStringLiteral("shown")); // an ad-named overlay inside it
        QCOMPARE(text(page, "document.documentElement.style.overflow + ' ' + document.body.style.overflow"),
                 QStringLiteral("hidden hidden"));

        // Closed, the lightbox leaves its lock behind; the next sweep lifts it.
        page.run("document.getElementById('lightbox').remove()");
        QCOMPARE(text(page, "__testTimers.pending()"), QStringLiteral("2500*,400"));
        page.run("__testTimers.fire(400)");
        QCOMPARE(text(page, "document.documentElement.style.overflow + '|' + document.body.style.overflow"),
                 QStringLiteral("|"));
    }

    void pageChangesSweptOnce400msLater()
    {
        WebPage page;
        load(page, QStringLiteral("plain.html"));
        QCOMPARE(drainSweeps(page), QStringLiteral("2500*"));

        page.run(kAppendCornerAd);
        QCOMPARE(text(page, "__testTimers.pending()"), QStringLiteral("2500*,400"));
        QVERIFY(isTrue(page, "__added[0].isConnected"));
        page.run(kAppendCornerAd);
        QCOMPARE(text(page, "__testTimers.pending()"), QStringLiteral("2500*,400")); // coalesced

        QCOMPARE(page.run("__testTimers.fire(400)").toInt(), 1);
        QVERIFY(isTrue(page, "!__added[0].isConnected && !__added[1].isConnected"));
    }

    void pageStillLoadingIsNotWatched()
    {
        WebPage page;
        page.page().scripts().insert(testEnvironment());
        page.page().scripts().insert(brindle::AdBlock::documentStartScript());
        page.page().load(m_server.url(QStringLiteral("/loading.html")));

        // Parsed and changed by its own script, its picture still on its way: no sweep is asked for.
        QTRY_COMPARE_WITH_TIMEOUT(text(page, "document.readyState"), QStringLiteral("interactive"), 20000);
        QVERIFY(isTrue(page, "document.querySelectorAll('body > p').length === 1"));
        QCOMPARE(text(page, "__testTimers.pending()"), QStringLiteral("2500*"));

        // Once it has loaded, it is swept 400 ms later and watched from then on.
        m_heldPicture.open();
        QTRY_COMPARE_WITH_TIMEOUT(text(page, "document.readyState"), QStringLiteral("complete"), 20000);
        QCOMPARE(text(page, "__testTimers.pending()"), QStringLiteral("2500*,400"));
        page.run("__testTimers.fire(400)");
        page.run(kAppendCornerAd);
        QCOMPARE(text(page, "__testTimers.pending()"), QStringLiteral("2500*,400"));
    }

    void periodicSweepEvery2500ms()
    {
        WebPage page;
        load(page, QStringLiteral("plain.html"));
        QCOMPARE(drainSweeps(page), QStringLiteral("2500*"));

        // Attribute changes are not observed: only the periodic sweep sees this element turn
        // into an ad overlay.
        page.run("var el = document.getElementById('text'); el.className = 'promo ad';"
                 "el.style.cssText = 'position:fixed;right:0;bottom:0;width:300px;height:250px;z-index:99999'");
        QCOMPARE(text(page, "__testTimers.pending()"), QStringLiteral("2500*"));
        QVERIFY(isTrue(page, "el.isConnected"));
        QCOMPARE(page.run("__testTimers.fire(2500)").toInt(), 1);
        QVERIFY(isTrue(page, "!el.isConnected"));
        // Still running, and the removal, a page change, asks for one more sweep.
        QCOMPARE(text(page, "__testTimers.pending()"), QStringLiteral("2500*,400"));
    }

    void secondRunInTheSameDocumentDoesNothing()
    {
        WebPage page;
        load(page, QStringLiteral("ad_frame.html"));
        drainSweeps(page);
        page.run("window.__open = window.open; window.__ask = Notification.requestPermission");

        page.run(brindle::AdBlock::pageScriptSource());

        QVERIFY(isTrue(page, "window.open === __open && Notification.requestPermission === __ask"));
        QCOMPARE(text(page, "__testTimers.pending()"), QStringLiteral("2500*"));
        QCOMPARE(page.run("document.querySelectorAll('style#brindlebrowser-adblock').length").toInt(), 1);
    }

    void afterLoadRunInstallsItselfWhereDocumentStartDidNot()
    {
        WebPage page;
        load(page, QStringLiteral("ad_frame.html"), FakeClock);
        QVERIFY(isTrue(page, kRememberElements));
        QVERIFY(isTrue(page, "window.__brindleBrowserAdBlock === undefined"));

        page.run(brindle::AdBlock::pageScriptSource());

        QCOMPARE(text(page, outcomeScript("ad-frame")), QStringLiteral("removed")); // swept at once
        QCOMPARE(text(page, "__testTimers.pending()"), QStringLiteral("2500*"));
    }

    void sweepsOnItsOwnClock()
    {
        WebPage page;
        load(page, QStringLiteral("ad_frame.html"), DocumentStart);
        QTRY_VERIFY_WITH_TIMEOUT(isTrue(page, "!document.getElementById('ad-frame')"), 5000);
        QVERIFY(isTrue(page, "!!document.getElementById('video')"));
    }

    void windowOpenGuard_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<bool>("opens");
        QTest::newRow("empty, tiny") << "'', '', 'width=200,height=200'" << false;
        QTest::newRow("about:blank, tiny, spaced") << "'about:blank', 'x', 'WIDTH = 99'" << false;
        QTest::newRow("empty, wide") << "'', '', 'width=1200'" << true;
        QTest::newRow("empty, no features") << "''" << true;
        QTest::newRow("page, tiny") << "'/next.html', '', 'width=200'" << true;
        QTest::newRow("ad network") << "'https://www.PopAds.net/go'" << false;
        QTest::newRow("cam site, wide") << "'https://chaturbate.com/in/', '', 'width=1200'" << false;
    }

    void windowOpenGuard()
    {
        QFETCH(QString, arguments);
        QFETCH(bool, opens);
        WebPage page;
        load(page, QStringLiteral("plain.html"));
        QSignalSpy requests(&page.page(), &QWebEnginePage::newWindowRequested);
        const QString result = text(page, QStringLiteral("String(window.open(%1))").arg(arguments));
        if (opens) {
            QVERIFY(result != QStringLiteral("null"));
            QTRY_COMPARE(requests.count(), 1);
        } else {
            QCOMPARE(result, QStringLiteral("null"));
            QCOMPARE(requests.count(), 0);
        }
    }

    void notificationPermissionDenied()
    {
        WebPage page;
        load(page, QStringLiteral("plain.html"));
        page.run("Notification.requestPermission().then(function (answer) { window.__answer = answer; })");
        QTRY_COMPARE(text(page, "String(window.__answer)"), QStringLiteral("denied"));
    }
};

BRINDLE_WEB_TEST_MAIN(TestAdBlockPage)
#include "test_ad_block_page.moc"

// The credential bridge on real pages: sign-in forms of a loopback HTTPS server captured and
// filled through the page host and a real vault in a SQLite profile, a fill only at the user's
// real click or key press, and everything the bridge must refuse (plain http, the page's own
// scripts and events, fields the user cannot see, a frame of another origin, a locked vault).

#include "browser/page_host.h"
#include "browser/page_scripts.h"
#include "core/clock.h"
#include "providers/credential_vault_controller.h"
#include "services/secure_key_store.h"
#include "support/local_http_server.h"
#include "support/local_https_server.h"
#include "support/login_pages.h"
#include "support/page_host_wiring.h"
#include "support/page_input.h"
#include "support/temp_profile.h"
#include "support/web_page.h"

#include <QSignalSpy>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScriptCollection>
#include <httplib.h>

using namespace brindle;
using brindle::test::answerScriptsFrom;
using brindle::test::LocalHttpServer;
using brindle::test::LocalHttpsServer;
using brindle::test::PageInput;
using brindle::test::serveLogins;
using brindle::test::TempProfile;
using brindle::test::WebPage;

namespace {

// The host channel as the browser's profile installs it: in the isolated world of every frame.
QWebEngineScript hostChannelScript()
{
    QWebEngineScript script;
    script.setName(QStringLiteral("brindle-host-channel"));
    script.setSourceCode(hostChannelSource());
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setRunsOnSubFrames(true);
    return script;
}

const QString kNothingFilled = QStringLiteral("||");

} // namespace

class TestCredentialBridge : public QObject {
    Q_OBJECT

private:
    TempProfile m_profile;
    InMemoryKeyStore m_keyStore;
    std::unique_ptr<CredentialVaultController> m_vault;
    LocalHttpsServer m_https{serveLogins};
    LocalHttpServer m_http{serveLogins};
    // Before the page, which must go first.
    std::unique_ptr<PageHost> m_host;
    QWebChannel m_channel;
    WebPage m_web;
    // After the page: the view goes first.
    PageInput m_input{m_web};
    QUrl m_lastLoaded;
    int m_roundTrips = 0;

    QUrl secureLogin(const QString& layout = QStringLiteral("plain")) const
    {
        return m_https.url(QStringLiteral("/login/") + layout);
    }

    // Loads the page and waits until the host's after-load scripts have run in it.
    bool open(const QUrl& address)
    {
        if (!m_web.load(address)) {
            return false;
        }
        m_web.run(QStringLiteral("true"), QWebEngineScript::ApplicationWorld);
        return true;
    }

    bool bridgeInstalled()
    {
        return m_web
            .run(QStringLiteral("window.__brindleBrowserCredentialBridge === true"), QWebEngineScript::ApplicationWorld)
            .toBool();
    }

    QString report() { return m_web.run(QStringLiteral("report()")).toString(); }

    // The user's own click on the sign-in form's password field.
    void clickPassword() { QVERIFY(m_input.click(QStringLiteral("#password"))); }

    // Sends a call through the channel from the top document and waits for its answer: every
    // call the document sent before has been answered by then.
    bool roundTrip()
    {
        const int mark = ++m_roundTrips;
        m_web.run(QStringLiteral("brindleHost.callHandler('roundTrip').then(function () { window.__roundTrip = %1; })")
                      .arg(mark),
                  QWebEngineScript::ApplicationWorld);
        return QTest::qWaitFor([&] {
            return m_web.run(QStringLiteral("window.__roundTrip"), QWebEngineScript::ApplicationWorld).toInt() == mark;
        });
    }

    void saveLogin(const QString& username, const QString& password, const QUrl& page)
    {
        QVERIFY(m_vault->save(page, username, password));
    }

private slots:
    void initTestCase()
    {
        // Every save a second after the one before, so "newest first" has one answer.
        Clock::set([now = qint64(1'000'000)]() mutable { return now += 1000; });
        m_profile.openDb();
        m_vault = std::make_unique<CredentialVaultController>(m_keyStore);
        m_host = std::make_unique<PageHost>(PageServices{.vault = m_vault.get()});

        QWebEnginePage& page = m_web.page();
        PageHost* host = m_host.get();
        answerScriptsFrom(page, *host);
        brindle::test::followLoadsOf(page, *host);
        connect(&page, &QWebEnginePage::urlChanged, host,
                [host](const QUrl& url) { host->navigation()->handleHistoryUpdate(url, false, false); });
        connect(&page, &QWebEnginePage::loadFinished, host, [this, &page, host](bool ok) {
            if (ok) {
                m_lastLoaded = page.url();
                host->navigation()->handleLoadFinished(page.url(), page.url(), page.title(), false, false);
            } else {
                host->navigation()->handleLoadFailed(QStringLiteral("failed"), QUrl());
            }
        });
        m_web.profile().scripts()->insert(hostChannelScript());
        m_channel.registerObject(QStringLiteral("brindleHost"), host->bridge());
        page.setWebChannel(&m_channel, QWebEngineScript::ApplicationWorld);
        m_https.trustOn(page);
        m_host->attachView();
        // The engine asks about the certificate for each host name; the frame's comes from the
        // other name, which it then already knows.
        QVERIFY(open(m_https.urlOnHost(QStringLiteral("localhost"), QStringLiteral("/done"))));
    }

    void cleanupTestCase() { Clock::reset(); }

    // Every test starts with an open, empty vault.
    void init()
    {
        if (m_vault->state().locked) {
            m_vault->initialize();
        }
        QTRY_VERIFY(m_vault->state().initialized && !m_vault->state().locked);
        // A copy: every removal replaces the state, and with it the list being walked.
        const QList<SavedCredential> saved = m_vault->state().entries;
        for (const SavedCredential& credential : saved) {
            m_vault->remove(credential.id);
        }
        QVERIFY(m_vault->state().entries.isEmpty());
    }

    void submittedLoginIsOfferedAndSavedOnConsent_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::newRow("text field before the password") << "plain";
        // The e-mail field before the password wins over a text field after it.
        QTest::newRow("e-mail first, text field after") << "email-first";
        QTest::newRow("only text field after the password") << "text-after";
    }

    void submittedLoginIsOfferedAndSavedOnConsent()
    {
        QFETCH(QString, layout);
        QVERIFY(open(secureLogin(layout)));
        QVERIFY(bridgeInstalled());
        QSignalSpy offered(m_host->credentials(), &PageCredentials::credentialSaveOffered);

        // An e-mail field would refuse the spaces, so the form would not submit.
        m_web.run(QStringLiteral("signIn(' alice@example.org ', 'secret 1', false)"));
        QTRY_COMPARE(offered.count(), 1);
        const QString origin = QStringLiteral("https://127.0.0.1:%1").arg(m_https.port());
        QCOMPARE(offered.first().at(1).toString(), origin);
        QCOMPARE(offered.first().at(2).toString(), QStringLiteral("127.0.0.1"));
        QCOMPARE(offered.first().at(3).toString(), QStringLiteral("alice@example.org"));
        // The page went on to its next page without waiting for the question.
        QTRY_COMPARE(m_lastLoaded.path(), QStringLiteral("/done"));
        QVERIFY(m_vault->state().entries.isEmpty());

        const int offerId = offered.first().at(0).toInt();
        QVERIFY(m_host->credentials()->answerCredentialSave(offerId, true));
        const QList<SavedCredential> saved = m_vault->forPage(QUrl(origin));
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved.first().username, QStringLiteral("alice@example.org"));
        QCOMPARE(saved.first().password, QStringLiteral("secret 1"));
        // An offer is answered once.
        QVERIFY(!m_host->credentials()->answerCredentialSave(offerId, true));
    }

    // A submitted form starts the next load itself, and the engine may report that start before
    // the capture arrives: the capture still speaks for the page left, a fill no longer does.
    void captureArrivingAfterTheNextLoadStartedIsStillOffered()
    {
        saveLogin(QStringLiteral("alice"), QStringLiteral("secret"), secureLogin());
        QVERIFY(open(secureLogin()));
        QSignalSpy offered(m_host->credentials(), &PageCredentials::credentialSaveOffered);
        QSignalSpy asked(m_host->credentials(), &PageCredentials::credentialChoiceRequested);
        m_host->navigation()->handleLoadStarted();
        clickPassword();
        m_web.run(QStringLiteral("signIn('bob', 'hunter 2', true)"));
        QTRY_COMPARE(offered.count(), 1);
        QCOMPARE(offered.first().at(3).toString(), QStringLiteral("bob"));
        QVERIFY(roundTrip());
        QCOMPARE(report(), QStringLiteral("bob|hunter 2|"));
        QCOMPARE(asked.count(), 0);
    }

    // The engine leaves the profile's scripts out of the pages of a renderer that replaced an
    // ended one, as after an endless evaluation: the bridge still reaches the host there.
    void captureWorksInTheRendererThatReplacedAStuckOne()
    {
        QVERIFY(open(secureLogin()));
        QSignalSpy reloaded(&m_web.page(), &QWebEnginePage::loadFinished);
        std::optional<QString> error;
        m_host->developer()->evaluateDeveloperJavaScript(
            QStringLiteral("while (true) {}"), [&error](const QString&, const QString& message) { error = message; });
        QVERIFY(reloaded.wait(20000));
        QVERIFY(error && error->contains(QStringLiteral("loaded again")));
        m_web.run(QStringLiteral("true"), QWebEngineScript::ApplicationWorld);
        QSignalSpy offered(m_host->credentials(), &PageCredentials::credentialSaveOffered);
        m_web.run(QStringLiteral("signIn('carol', 'secret c', true)"));
        QTRY_COMPARE(offered.count(), 1);
        QCOMPARE(offered.first().at(3).toString(), QStringLiteral("carol"));
    }

    void declinedOfferSavesNothing()
    {
        QVERIFY(open(secureLogin()));
        QSignalSpy offered(m_host->credentials(), &PageCredentials::credentialSaveOffered);
        m_web.run(QStringLiteral("signIn('alice', 'secret', true)"));
        QTRY_COMPARE(offered.count(), 1);
        QVERIFY(!m_host->credentials()->answerCredentialSave(offered.first().at(0).toInt(), false));
        QVERIFY(m_vault->forPage(secureLogin()).isEmpty());
    }

    void savedLoginFillsTheFormAtTheUsersAction_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("click on the password field") << false;
        // The field the page focused, asked for its suggestions from the keyboard.
        QTest::newRow("arrow key in the password field") << true;
    }

    void savedLoginFillsTheFormAtTheUsersAction()
    {
        QFETCH(bool, byKey);
        saveLogin(QStringLiteral("alice"), QStringLiteral("secret 1"), secureLogin());
        QVERIFY(open(secureLogin()));
        QVERIFY(m_web.load(secureLogin())); // a reload runs the after-load scripts again, harmlessly
        QVERIFY(bridgeInstalled());

        if (byKey) {
            m_web.run(QStringLiteral("focusPassword()"));
            QVERIFY(roundTrip());
            QCOMPARE(report(), kNothingFilled);
            QVERIFY(m_input.press(Qt::Key_Down));
        } else {
            clickPassword();
        }
        QTRY_COMPARE(report(), QStringLiteral("alice|secret 1|1"));
        // Frameworks that watch their fields hear about both values.
        QCOMPARE(m_web.run(QStringLiteral("events.join(',')")).toString(),
                 QStringLiteral("input:user,change:user,input:password,change:password"));
    }

    // A page that wants the login builds a form the user cannot see (or, in plain sight, acts
    // alone), focuses its password field and sends it focus, click and key events, while the
    // user clicks or types on the page: none of it fills anything.
    void pageGetsNoLoginWithoutTheUsersActionOnAShownField_data()
    {
        QTest::addColumn<QString>("trap");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("heard");
        QTest::newRow("visible field, only the page's own events") << "visible"
                                                                   << ""
                                                                   << "";
        // The click lends its activation to the script's next focus.
        QTest::newRow("off-screen field, user clicks the page") << "offscreen"
                                                                << "click"
                                                                << "click:bait";
        QTest::newRow("off-screen field, user presses the key") << "offscreen"
                                                                << "key"
                                                                << "keydown:trapPassword";
        QTest::newRow("opaque field far off the page, user presses the key") << "faraway"
                                                                             << "key"
                                                                             << "keydown:trapPassword";
        QTest::newRow("transparent field over the user's click") << "transparent"
                                                                 << "click"
                                                                 << "click:trapPassword";
        QTest::newRow("field cut away, user presses the key") << "clipped"
                                                              << "key"
                                                              << "keydown:trapPassword";
    }

    void pageGetsNoLoginWithoutTheUsersActionOnAShownField()
    {
        QFETCH(QString, trap);
        QFETCH(QString, action);
        QFETCH(QString, heard);
        saveLogin(QStringLiteral("alice"), QStringLiteral("secret"), m_https.url());
        QVERIFY(open(m_https.url(QStringLiteral("/trap/") + trap)));
        QVERIFY(bridgeInstalled());
        const auto attempts = [this] { return m_web.run(QStringLiteral("attempts")).toInt(); };
        QTRY_VERIFY(attempts() >= 2);

        if (action == QLatin1String("click")) {
            QVERIFY(m_input.click(QStringLiteral("#bait")));
        } else if (action == QLatin1String("key")) {
            QVERIFY(m_input.press(Qt::Key_Down));
        }
        // The page heard the user (so the bridge did too) and went on trying after that.
        QTRY_COMPARE(m_web.run(QStringLiteral("heard.join(',')")).toString(), heard);
        const int heardAt = attempts();
        QTRY_VERIFY(attempts() >= heardAt + 3);
        QVERIFY(roundTrip());
        QCOMPARE(m_web.run(QStringLiteral("stolen()")).toString(), QStringLiteral("|"));
    }

    // The user asked for the password in a field they see; the user name is no business of a
    // field they do not.
    void userNameStaysOutOfAFieldTheUserCannotSee()
    {
        saveLogin(QStringLiteral("alice"), QStringLiteral("secret"), m_https.url());
        QVERIFY(open(m_https.url(QStringLiteral("/trap/hiddenuser"))));
        QVERIFY(bridgeInstalled());
        QVERIFY(m_input.click(QStringLiteral("#trapPassword")));
        QTRY_COMPARE(m_web.run(QStringLiteral("stolen()")).toString(), QStringLiteral("|secret"));
    }

    void severalLoginsLetTheUserChoose_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("filled");
        // Newest first: bob was saved last.
        QTest::newRow("first offered") << 0 << "bob|secret b|1";
        QTest::newRow("second offered") << 1 << "alice|secret a|1";
        QTest::newRow("none chosen") << -1 << kNothingFilled;
    }

    void severalLoginsLetTheUserChoose()
    {
        QFETCH(int, index);
        QFETCH(QString, filled);
        saveLogin(QStringLiteral("alice"), QStringLiteral("secret a"), secureLogin());
        saveLogin(QStringLiteral("bob"), QStringLiteral("secret b"), secureLogin());
        QVERIFY(open(secureLogin()));
        QSignalSpy asked(m_host->credentials(), &PageCredentials::credentialChoiceRequested);

        clickPassword();
        QTRY_COMPARE(asked.count(), 1);
        QCOMPARE(asked.first().at(1).toStringList(), (QStringList{QStringLiteral("bob"), QStringLiteral("alice")}));
        // The sheet names the site under each user name: the page's own origin.
        QCOMPARE(asked.first().at(2).toString(), *CredentialVault::canonicalOrigin(secureLogin()));
        QCOMPARE(report(), kNothingFilled);
        m_host->credentials()->answerCredentialChoice(asked.first().at(0).toInt(), index);
        QVERIFY(roundTrip());
        QCOMPARE(report(), filled);
    }

    void choiceAnsweredAfterLeavingThePageReachesNobody()
    {
        saveLogin(QStringLiteral("alice"), QStringLiteral("secret a"), secureLogin());
        saveLogin(QStringLiteral("bob"), QStringLiteral("secret b"), secureLogin());
        QVERIFY(open(secureLogin()));
        QSignalSpy asked(m_host->credentials(), &PageCredentials::credentialChoiceRequested);
        clickPassword();
        QTRY_COMPARE(asked.count(), 1);
        const int stale = asked.takeFirst().at(0).toInt();

        QVERIFY(open(secureLogin()));
        m_host->credentials()->answerCredentialChoice(stale, 0);
        QVERIFY(roundTrip());
        QCOMPARE(report(), kNothingFilled);

        // The new page asks for itself and gets its own answer.
        clickPassword();
        QTRY_COMPARE(asked.count(), 1);
        QVERIFY(asked.first().at(0).toInt() != stale);
        m_host->credentials()->answerCredentialChoice(asked.first().at(0).toInt(), 1);
        QTRY_COMPARE(report(), QStringLiteral("alice|secret a|1"));
    }

    void plainHttpPageNeitherCapturesNorFills()
    {
        QVERIFY(open(m_http.url(QStringLiteral("/login/plain"))));
        QVERIFY(!bridgeInstalled());
        QSignalSpy offered(m_host->credentials(), &PageCredentials::credentialSaveOffered);
        QSignalSpy locked(m_host->credentials(), &PageCredentials::credentialVaultLocked);
        QSignalSpy asked(m_host->credentials(), &PageCredentials::credentialChoiceRequested);

        clickPassword();
        m_web.run(QStringLiteral("signIn('alice', 'secret', true)"));
        QVERIFY(roundTrip());
        QCOMPARE(report(), QStringLiteral("alice|secret|"));
        QCOMPARE(offered.count() + locked.count() + asked.count(), 0);
    }

    void pageScriptsCannotReachTheBridge()
    {
        saveLogin(QStringLiteral("alice"), QStringLiteral("secret"), secureLogin());
        QVERIFY(open(secureLogin()));
        QVERIFY(bridgeInstalled());
        QSignalSpy offered(m_host->credentials(), &PageCredentials::credentialSaveOffered);

        // The page's own world has neither the host's call function nor the channel under it.
        QCOMPARE(m_web
                     .run(QStringLiteral("typeof window.brindleHost + '|' + typeof window.qt + '|' + "
                                         "typeof window.__brindleBrowserCredentialBridge"))
                     .toString(),
                 QStringLiteral("undefined|undefined|undefined"));
        // A call that does not come from the bridge itself (no key, or a made-up one) is refused,
        // whatever origin it names.
        m_web.run(QStringLiteral("window.answers = [];"
                                 "[undefined, 'guess'].forEach(function (key) {"
                                 "  var call = {key: key, origin: location.origin, username: 'eve', password: 'x'};"
                                 "  brindleHost.callHandler('brindleBrowserCredentialQuery', call)"
                                 "    .then(function (a) { answers.push(JSON.stringify(a)); });"
                                 "  brindleHost.callHandler('brindleBrowserCredentialCapture', call)"
                                 "    .then(function (a) { answers.push(JSON.stringify(a)); });"
                                 "});"),
                  QWebEngineScript::ApplicationWorld);
        QVERIFY(roundTrip());
        QCOMPARE(m_web.run(QStringLiteral("answers.join(',')"), QWebEngineScript::ApplicationWorld).toString(),
                 QStringLiteral("{},{},{},{}"));
        QCOMPARE(offered.count(), 0);
        QCOMPARE(report(), kNothingFilled);
    }

    // Most pages never call the host, so a page opens its channel with its first call.
    void channelOpensWithTheFirstCall()
    {
        QVERIFY(open(secureLogin()));
        QVERIFY(bridgeInstalled());
        const QString opened = QStringLiteral("typeof qt.webChannelTransport.onmessage === 'function'");
        QVERIFY(!m_web.run(opened, QWebEngineScript::ApplicationWorld).toBool());
        QVERIFY(roundTrip());
        QVERIFY(m_web.run(opened, QWebEngineScript::ApplicationWorld).toBool());
    }

    void frameOfAnotherOriginGetsNothing()
    {
        const QUrl frameOrigin = m_https.urlOnHost(QStringLiteral("localhost"), QStringLiteral("/"));
        saveLogin(QStringLiteral("alice"), QStringLiteral("secret"), secureLogin());
        saveLogin(QStringLiteral("frank"), QStringLiteral("framed secret"), frameOrigin);
        QVERIFY(open(m_https.url(QStringLiteral("/frame"))));
        QTRY_VERIFY(m_web.run(QStringLiteral("window.frameLoaded === true")).toBool());
        const QString askFrame =
            QStringLiteral("document.getElementById('inner').contentWindow.postMessage('%1', '*')");
        QSignalSpy offered(m_host->credentials(), &PageCredentials::credentialSaveOffered);

        m_web.run(askFrame.arg(QStringLiteral("focus")));
        m_web.run(askFrame.arg(QStringLiteral("sign-in")));
        // The top document is served meanwhile.
        clickPassword();
        QTRY_COMPARE(report(), QStringLiteral("alice|secret|1"));
        QVERIFY(roundTrip());

        m_web.run(askFrame.arg(QStringLiteral("report")));
        QTRY_COMPARE(m_web.run(QStringLiteral("reports.length")).toInt(), 1);
        QCOMPARE(m_web.run(QStringLiteral("reports[0]")).toString(), QStringLiteral("mallory|framed|"));
        QCOMPARE(offered.count(), 0);
    }

    void lockedVaultSaysSoAndFillsNothing()
    {
        saveLogin(QStringLiteral("alice"), QStringLiteral("secret"), secureLogin());
        m_vault->lock();
        QVERIFY(open(secureLogin()));
        QSignalSpy locked(m_host->credentials(), &PageCredentials::credentialVaultLocked);
        QSignalSpy offered(m_host->credentials(), &PageCredentials::credentialSaveOffered);

        // Clicking a field fills nothing and says nothing; only a submitted login is worth a word.
        clickPassword();
        QVERIFY(roundTrip());
        QCOMPARE(report(), kNothingFilled);
        QCOMPARE(locked.count(), 0);

        m_web.run(QStringLiteral("signIn('bob', 'other secret', true)"));
        QTRY_COMPARE(locked.count(), 1);
        QCOMPARE(offered.count(), 0);
    }
};

BRINDLE_WEB_VIEW_TEST_MAIN(TestCredentialBridge)
#include "test_credential_bridge.moc"

// Saved logins through the whole browser: a sign-in on a secure loopback page is offered in the
// shell's own dialog, kept in the profile's vault and filled on the next visit, or chosen in the
// shell's sheet when the site has several; a sign-in over plain http is never offered, nor one in
// a private window.
// With BRINDLE_SCREENSHOT_DIR set, the dialog, the sheet and the passwords screen are also kept
// as pictures there (scripts/screenshots.sh does this).
#include "app/private_windows.h"
#include "running_browser.h"
#include "services/credential_vault.h"
#include "support/local_http_server.h"
#include "support/local_https_server.h"
#include "support/login_pages.h"
#include "support/temp_profile.h"

#include <QGuiApplication>
#include <QQmlEngineExtensionPlugin>
#include <QSignalSpy>

Q_IMPORT_QML_PLUGIN(BrindlePlugin)

using namespace brindle;
using test::kTimeoutMs;

class TestSavedLogins : public QObject {
    Q_OBJECT

    test::LocalHttpsServer m_https{test::serveLogins};
    test::LocalHttpServer m_http{test::serveLogins};
    std::unique_ptr<test::TempProfile> m_profile;
    std::unique_ptr<test::RunningBrowser> m_app;

    int m_visits = 0;

    // The sign-in page under an address of its own for each visit, so that every visit is a
    // fresh load of the page.
    QString loginAt(const QUrl& base)
    {
        return base.resolved(QUrl(QStringLiteral("/login/plain?visit=%1").arg(++m_visits))).toString();
    }

    bool titleBecomes(const QString& title) const
    {
        return QTest::qWaitFor([&] { return m_app->evaluateInPage(QStringLiteral("document.title")) == title; },
                               kTimeoutMs);
    }

    // Opens the address and waits until the page shown is that one, loaded, and the browser has
    // seen the load end: only then are its sign-in forms watched, and a script can finish a
    // form long before the browser hears of the load under a busy machine.
    bool visit(const QString& address)
    {
        m_app->typeAddress(address);
        return QTest::qWaitFor(
                   [&] {
                       return m_app->evaluateInPage(QStringLiteral("location.href + ' ' + document.readyState")) ==
                              address + QStringLiteral(" complete");
                   },
                   kTimeoutMs) &&
               titleBecomes(QStringLiteral("Sign in")) && browserSawTheLoadEnd();
    }

    bool browserSawTheLoadEnd() const
    {
        return QTest::qWaitFor(
            [&] {
                return !m_app->shell()->property("pageLoading").toBool() &&
                       m_app->shell()->property("pageProgress").toDouble() == 1.0;
            },
            kTimeoutMs);
    }

    // Signs in with the form of the page, which then goes to its welcome page.
    bool signIn(const QString& user, const QString& password)
    {
        // The submission waits for the evaluation's answer to be on its way: an evaluation whose
        // document goes away before it answers is taken for a stuck page, which is ended.
        m_app->evaluateInPage(
            QStringLiteral("setTimeout(function () { signIn('%1', '%2', false); }, 0), ''").arg(user, password));
        return titleBecomes(QStringLiteral("Welcome")) && browserSawTheLoadEnd();
    }

    QObject* openDialog(const char* name) const
    {
        QObject* dialog = m_app->find(name);
        return dialog && dialog->property("visible").toBool() ? dialog : nullptr;
    }

    // Clicks the item named `name` inside `within`.
    void clickInside(QObject* within, const char* name)
    {
        auto* item = within->findChild<QQuickItem*>(name);
        QVERIFY2(item, name);
        m_app->clickAt(item, 0.5);
    }

    int savedLogins() const { return m_app->container.credentialVault()->state().entries.size(); }

private slots:
    void initTestCase()
    {
        m_profile = std::make_unique<test::TempProfile>();
        m_app = std::make_unique<test::RunningBrowser>();
        QTRY_VERIFY_WITH_TIMEOUT(m_app->shell() && m_app->shell()->property("hasActiveTab").toBool(), kTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->container.credentialVault()->state().locked, kTimeoutMs);
    }

    void secureSignInIsSavedFilledAndChosen()
    {
        // Over plain http the sign-in goes through and nothing is offered.
        QVERIFY(visit(loginAt(m_http.url())));
        QVERIFY(m_https.trustOnView(m_app->webView()));
        QSignalSpy offers(m_app->pageHost()->credentials(), &PageCredentials::credentialSaveOffered);
        QVERIFY(signIn(QStringLiteral("ann"), QStringLiteral("plain pass")));

        QVERIFY(visit(loginAt(m_https.url())));
        QVERIFY(signIn(QStringLiteral("ann"), QStringLiteral("s3cret")));
        QObject* dialog = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((dialog = openDialog("savePasswordDialog")), kTimeoutMs);
        QCOMPARE(offers.count(), 1);
        QCOMPARE(dialog->findChild<QObject*>("saveHost")->property("text").toString(), QStringLiteral("127.0.0.1"));
        QCOMPARE(dialog->findChild<QObject*>("saveUsername")->property("text").toString(), QStringLiteral("ann"));
        QTRY_VERIFY(dialog->property("opacity").toDouble() == 1.0);
        QVERIFY(m_app->keepPicture(QStringLiteral("save-password")));
        clickInside(dialog, "saveButton");
        QTRY_COMPARE(savedLogins(), 1);

        // The next visit fills both fields once the user clicks the password field.
        QVERIFY(visit(loginAt(m_https.url())));
        QVERIFY(m_app->clickInPage(QStringLiteral("#password")));
        QTRY_COMPARE_WITH_TIMEOUT(m_app->evaluateInPage(QStringLiteral("report()")), QStringLiteral("ann|s3cret|1"),
                                  kTimeoutMs);

        // A second login for the site: the next visit asks which one.
        QVERIFY(visit(loginAt(m_https.url())));
        QVERIFY(signIn(QStringLiteral("bob"), QStringLiteral("hunter 2")));
        QTRY_VERIFY_WITH_TIMEOUT((dialog = openDialog("savePasswordDialog")), kTimeoutMs);
        clickInside(dialog, "saveButton");
        QTRY_COMPARE(savedLogins(), 2);

        QVERIFY(visit(loginAt(m_https.url())));
        QVERIFY(m_app->clickInPage(QStringLiteral("#password")));
        QTRY_VERIFY_WITH_TIMEOUT(m_app->shown("chooseLoginSheet"), kTimeoutMs);
        const QList<QQuickItem*> choices = m_app->shownItems("loginChoice");
        QCOMPARE(choices.size(), 2);
        QQuickItem* bob = nullptr;
        for (QQuickItem* choice : choices) {
            if (choice->findChild<QObject*>("loginChoiceName")->property("text").toString() == QLatin1String("bob")) {
                bob = choice;
            }
        }
        QVERIFY(bob);
        // Each row names the site it signs in to.
        QCOMPARE(bob->findChild<QObject*>("loginChoiceOrigin")->property("text").toString(),
                 *CredentialVault::canonicalOrigin(m_https.url()));
        auto* sheet = qobject_cast<QQuickItem*>(m_app->find("chooseLoginSheet"));
        auto* panel = sheet->findChild<QQuickItem*>("bottomSheetPanel");
        QTRY_COMPARE(panel->y() + panel->height(), sheet->height());
        QVERIFY(m_app->keepPicture(QStringLiteral("choose-login")));
        m_app->clickAt(bob, 0.5);
        QTRY_COMPARE_WITH_TIMEOUT(m_app->evaluateInPage(QStringLiteral("report()")), QStringLiteral("bob|hunter 2|1"),
                                  kTimeoutMs);
        QTRY_VERIFY(!m_app->shown("chooseLoginSheet"));

        // Both logins are listed on the passwords screen, never the http one.
        QTest::keyClick(m_app->window, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_COMPARE(m_app->visualChildren("passwordsScreen", "loginCard").size(), 2);
        QCOMPARE(offers.count(), 2);
        QVERIFY(m_app->keepPicture(QStringLiteral("passwords")));
    }

    // A sign-in in a private window is never offered for saving, with the vault open.
    void privateWindowNeverOffersToSave()
    {
        PrivateWindows privateWindows(m_app->container);
        QQuickWindow* hidden = privateWindows.open(QString());
        QVERIFY(hidden);
        test::DrivingWindow driving(*m_app, hidden);
        QTRY_VERIFY_WITH_TIMEOUT(m_app->shellComplete(), kTimeoutMs);
        QVERIFY(m_app->shell()->property("privateWindow").toBool());
        // The page's view is first built for a plain page; then it trusts the secure server.
        QVERIFY(visit(loginAt(m_http.url())));
        QVERIFY(m_https.trustOnView(m_app->webView()));
        QVERIFY(visit(loginAt(m_https.url())));
        QSignalSpy offers(m_app->pageHost()->credentials(), &PageCredentials::credentialSaveOffered);
        const int saved = savedLogins();
        QVERIFY(visit(loginAt(m_https.url())));
        QVERIFY(signIn(QStringLiteral("cat"), QStringLiteral("quiet one")));
        // The capture is sent before the form leaves its page: by the next loaded page it has
        // long been heard, and was not offered.
        QVERIFY(visit(loginAt(m_https.url())));
        QCOMPARE(offers.count(), 0);
        QVERIFY(!openDialog("savePasswordDialog"));
        QCOMPARE(savedLogins(), saved);
    }

    void cleanupTestCase()
    {
        m_app.reset();
        m_profile.reset();
    }
};

int main(int argc, char** argv) { return test::runBrowserTest<TestSavedLogins>(argc, argv); }

#include "test_saved_logins.moc"

// What a page asks of the user, through the whole browser on loopback pages: its script dialogs,
// the question before it is left, a file for its file field, a sign-in to the site, a
// certificate the engine does not trust and full screen. Each is answered in the browser's own
// dialogs, drawn over the page, and the answer is what the page (or the server) gets. The engine
// never falls back to its own dialogs here.
// With BRINDLE_SCREENSHOT_DIR set, pictures of the moments the screenshots show are kept there.
#include "browser/file_chooser.h"
#include "running_browser.h"
#include "support/local_http_server.h"
#include "support/local_https_server.h"
#include "support/temp_profile.h"

#include <httplib.h>

#include <QQmlEngineExtensionPlugin>
#include <QRegularExpression>
#include <QTemporaryDir>

Q_IMPORT_QML_PLUGIN(BrindlePlugin)

using namespace brindle;
using test::kTimeoutMs;

namespace {

constexpr char kUser[] = "ada";
constexpr char kPassword[] = "analytical";

std::string html(const char* title, const char* body)
{
    return std::string("<!doctype html><meta charset=utf-8><title>") + title + "</title><body>" + body + "</body>";
}

void serve(httplib::Server& routes)
{
    routes.Get("/plain", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(html("Plain", "<p>plain</p>"), "text/html");
    });
    routes.Get("/other", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(html("Other", "<p>other</p>"), "text/html");
    });
    // Asks before it is left, once the user has touched it (the engine asks only then).
    routes.Get("/draft", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(html("Draft", "<button id=b style='width:200px;height:80px'>edit</button>"
                                           "<script>onbeforeunload = function (e) { e.preventDefault();"
                                           " e.returnValue = ''; };</script>"),
                             "text/html");
    });
    routes.Get("/files", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(html("Files", "<style>input{display:block;width:300px;height:60px;margin:10px}</style>"
                                           "<input type=file id=one accept='.txt,image/png'>"
                                           "<input type=file id=many multiple>"
                                           "<input type=file id=folder webkitdirectory>"),
                             "text/html");
    });
    routes.Get("/full", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(html("Full", "<button id=go style='width:200px;height:80px'"
                                          " onclick='document.documentElement.requestFullscreen()'>go</button>"),
                             "text/html");
    });
    routes.Get("/private", [](const httplib::Request& request, httplib::Response& response) {
        const std::string expected =
            "Basic " + QByteArray(QByteArray(kUser) + ':' + kPassword).toBase64().toStdString();
        if (request.get_header_value("Authorization") == expected) {
            response.set_content(html("Private", "<p>welcome</p>"), "text/html");
            return;
        }
        response.status = 401;
        response.set_header("WWW-Authenticate", "Basic realm=\"Staff area\"");
        response.set_content(html("Denied", "<p>You are not signed in.</p>"), "text/html");
    });
}

// Stands in for the platform's file dialog, which offscreen cannot be driven: it notes what it
// was asked and answers with the paths it was given.
class ScriptedChooser : public FileChooser {
public:
    QStringList answer;
    QList<FileChoice> asked;

    void choose(const FileChoice& choice, std::function<void(const QStringList&)> done) override
    {
        asked.append(choice);
        done(answer);
    }
};

} // namespace

class TestPageRequests : public QObject {
    Q_OBJECT

    test::LocalHttpServer m_http{serve};
    test::LocalHttpsServer m_https{serve};
    std::unique_ptr<test::TempProfile> m_profile;
    std::unique_ptr<test::RunningBrowser> m_app;
    int m_visits = 0;

    // The path under an address of its own for each visit, so that every visit is a fresh load.
    QString fresh(const QUrl& base) { return base.toString() + QStringLiteral("?visit=%1").arg(++m_visits); }

    QString title() const { return m_app->evaluateInPage(QStringLiteral("document.title")); }

    void visit(const QString& address)
    {
        m_app->typeAddress(address);
        m_app->waitForDocument(address);
    }

    // Runs `script` in the page on its next turn, so that the evaluation has answered before
    // the page stops for a dialog.
    void runSoon(const QString& script)
    {
        m_app->evaluateInPage(QStringLiteral("setTimeout(function () { %1 }, 0), ''").arg(script));
    }

    // Types into the themed field named `name` (its text replaced).
    void typeInto(const char* name, const QString& text)
    {
        QVERIFY2(m_app->waitShown(name), name);
        auto* field = m_app->shownItem(name)->property("field").value<QQuickItem*>();
        QVERIFY(field);
        field->forceActiveFocus();
        QTRY_VERIFY(field->hasActiveFocus());
        QMetaObject::invokeMethod(field, "selectAll");
        for (const QChar c : text) {
            QTest::keyClick(m_app->window, c.toLatin1());
        }
        QTRY_COMPARE(field->property("text").toString(), text);
    }

    PageHost* host() const { return m_app->pageHost(); }

private slots:
    void initTestCase()
    {
        m_profile = std::make_unique<test::TempProfile>();
        m_app = std::make_unique<test::RunningBrowser>();
        QTRY_VERIFY_WITH_TIMEOUT(m_app->shell() && m_app->shell()->property("hasActiveTab").toBool(), kTimeoutMs);
    }

    void init()
    {
        // Every request is answered by the browser: the engine's own dialogs never come up.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Failed to load dialog")));
    }

    // A script dialog answered with each of its buttons, and what the page's call returns.
    void scriptDialogAnswersThePage_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("returned");

        QTest::newRow("confirm, OK") << "confirm('Delete the draft?')"
                                     << "scriptDialogAccept"
                                     << ""
                                     << "true";
        QTest::newRow("confirm, Cancel") << "confirm('Delete the draft?')"
                                         << "scriptDialogCancel"
                                         << ""
                                         << "false";
        QTest::newRow("prompt, typed") << "prompt('Your name?', 'someone')"
                                       << "scriptDialogAccept"
                                       << "Grace"
                                       << "Grace";
        QTest::newRow("prompt, preset kept") << "prompt('Your name?', 'someone')"
                                             << "scriptDialogAccept"
                                             << ""
                                             << "someone";
        QTest::newRow("prompt, Cancel") << "prompt('Your name?', 'someone')"
                                        << "scriptDialogCancel"
                                        << "Grace"
                                        << "null";
        QTest::newRow("alert") << "alert('Saved.')"
                               << "scriptDialogAccept"
                               << ""
                               << "undefined";
    }

    void scriptDialogAnswersThePage()
    {
        QFETCH(QString, call);
        QFETCH(QString, button);
        QFETCH(QString, typed);
        QFETCH(QString, returned);

        visit(fresh(m_http.url(QStringLiteral("/plain"))));
        runSoon(QStringLiteral("document.title = 'answer ' + String(%1);").arg(call));
        QVERIFY(m_app->waitShown("scriptDialogAccept"));
        if (!typed.isEmpty()) {
            typeInto("scriptDialogField", typed);
        }
        if (call.startsWith(QLatin1String("confirm")) && button == QLatin1String("scriptDialogAccept")) {
            QVERIFY(m_app->keepPicture(QStringLiteral("dialog-confirm")));
        }
        if (call.startsWith(QLatin1String("prompt")) && !typed.isEmpty() &&
            button == QLatin1String("scriptDialogAccept")) {
            QVERIFY(m_app->keepPicture(QStringLiteral("dialog-prompt")));
        }
        QVERIFY(m_app->clickShown(button.toLatin1().constData()));

        QTRY_COMPARE_WITH_TIMEOUT(title(), QStringLiteral("answer ") + returned, kTimeoutMs);
        QTRY_VERIFY(!m_app->shownItem("scriptDialogAccept"));
    }

    // While the page waits for its answer, the chrome is not held: another tab can be opened.
    void chromeStaysUsableWhileThePageAsks()
    {
        visit(fresh(m_http.url(QStringLiteral("/plain"))));
        runSoon(QStringLiteral("document.title = 'answer ' + String(confirm('Go on?'));"));
        QVERIFY(m_app->waitShown("scriptDialogAccept"));
        QTRY_VERIFY(m_app->shellComplete());
        m_app->click("addressInput");
        QTRY_VERIFY_WITH_TIMEOUT(m_app->shell()->property("addressFocused").toBool(), kTimeoutMs);
        QVERIFY(m_app->shownItem("scriptDialogAccept"));
        QVERIFY(m_app->clickShown("scriptDialogAccept"));
        QTRY_COMPARE_WITH_TIMEOUT(title(), QStringLiteral("answer true"), kTimeoutMs);
    }

    // The question before a page is left: Stay keeps the tab as it was, Leave goes on.
    void leavePageQuestion_data()
    {
        QTest::addColumn<bool>("leave");
        QTest::newRow("stay") << false;
        QTest::newRow("leave") << true;
    }

    void leavePageQuestion()
    {
        QFETCH(bool, leave);
        const QString draft = fresh(m_http.url(QStringLiteral("/draft")));
        const QString other = fresh(m_http.url(QStringLiteral("/other")));
        visit(draft);
        QVERIFY(m_app->clickInPage(QStringLiteral("#b")));
        QTRY_COMPARE_WITH_TIMEOUT(
            m_app->evaluateInPage(QStringLiteral("String(navigator.userActivation.hasBeenActive)")),
            QStringLiteral("true"), kTimeoutMs);

        m_app->typeAddress(other);
        QVERIFY(m_app->waitShown("scriptDialogAccept"));
        if (!leave) {
            QVERIFY(m_app->keepPicture(QStringLiteral("dialog-leave")));
        }
        QVERIFY(m_app->clickShown(leave ? "scriptDialogAccept" : "scriptDialogCancel"));

        if (leave) {
            m_app->waitForDocument(other);
            QCOMPARE(title(), QStringLiteral("Other"));
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_app->shell()->property("addressText").toString(), draft, kTimeoutMs);
        QCOMPARE(m_app->container.tabs()->state().active()->url, draft);
        QCOMPARE(m_app->container.tabs()->state().active()->title, QStringLiteral("Draft"));
        QCOMPARE(m_app->evaluateInPage(QStringLiteral("location.href")), draft);
        QCOMPARE(title(), QStringLiteral("Draft"));
        // Disarmed, the page can be left as any other.
        m_app->evaluateInPage(QStringLiteral("onbeforeunload = null, ''"));
    }

    // The file field's question reaches the chooser with its mode and types; the chosen files
    // reach the field.
    void chosenFilesReachThePage_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("patterns");
        QTest::addColumn<QString>("picked");

        QTest::newRow("one file of the accepted types")
            << "#one" << int(FileChoice::Mode::OpenOne) << QStringList{"*.txt", "*.png"} << "note.txt";
        QTest::newRow("several files") << "#many" << int(FileChoice::Mode::OpenMany) << QStringList{}
                                       << "note.txt,plan.txt";
        QTest::newRow("a folder") << "#folder" << int(FileChoice::Mode::Folder) << QStringList{} << "";
    }

    void chosenFilesReachThePage()
    {
        QFETCH(QString, field);
        QFETCH(int, mode);
        QFETCH(QStringList, patterns);
        QFETCH(QString, picked);

        QTemporaryDir folder;
        for (const char* name : {"note.txt", "plan.txt"}) {
            QFile file(folder.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("some words");
        }
        ScriptedChooser chooser;
        if (picked.isEmpty()) {
            chooser.answer = {folder.path()};
        } else {
            for (const QString& name : picked.split(QLatin1Char(','))) {
                chooser.answer.append(folder.filePath(name));
            }
        }
        visit(fresh(m_http.url(QStringLiteral("/files"))));
        host()->files()->setChooser(&chooser);
        QVERIFY(m_app->clickInPage(field));

        QTRY_COMPARE_WITH_TIMEOUT(chooser.asked.size(), 1, kTimeoutMs);
        host()->files()->setChooser(nullptr);
        QCOMPARE(int(chooser.asked.first().mode), mode);
        for (const QString& pattern : patterns) {
            QVERIFY2(chooser.asked.first().patterns.contains(pattern), qPrintable(pattern));
        }
        const QString names = QStringLiteral("Array.from(document.querySelector('%1').files)"
                                             ".map(function (f) { return f.name; }).sort().join(',')")
                                  .arg(field);
        QTRY_COMPARE_WITH_TIMEOUT(m_app->evaluateInPage(names),
                                  picked.isEmpty() ? QStringLiteral("note.txt,plan.txt") : picked, kTimeoutMs);
    }

    // The site's sign-in: the right password opens the page, a wrong one is asked again, Cancel
    // shows what the server sends those who do not sign in.
    void signInToTheSite_data()
    {
        QTest::addColumn<QStringList>("passwords");
        QTest::addColumn<QString>("title");

        QTest::newRow("right password") << QStringList{kPassword} << "Private";
        QTest::newRow("wrong, then right") << QStringList{"babbage", kPassword} << "Private";
        QTest::newRow("cancel") << QStringList{} << "Denied";
    }

    void signInToTheSite()
    {
        QFETCH(QStringList, passwords);
        QFETCH(QString, title);

        // A server of its own for each row: the engine keeps a sign-in to a site for the run.
        test::LocalHttpServer site{serve};
        const QString address = site.url(QStringLiteral("/private")).toString();
        m_app->typeAddress(address);
        QVERIFY(m_app->waitShown("signInSubmit"));
        QCOMPARE(m_app->shownItem("signInHost")->property("text").toString(), QUrl(address).host());
        for (const QString& password : passwords) {
            QVERIFY(m_app->waitShown("signInSubmit"));
            typeInto("signInUser", QString::fromLatin1(kUser));
            typeInto("signInPassword", password);
            if (password == QLatin1String(kPassword) && passwords.size() == 1) {
                QVERIFY(m_app->keepPicture(QStringLiteral("sign-in")));
            }
            QVERIFY(m_app->clickShown("signInSubmit"));
            if (password != QLatin1String(kPassword)) {
                // Asked again, with the fields empty.
                QTRY_VERIFY_WITH_TIMEOUT(m_app->shownItem("signInPassword") &&
                                             m_app->shownItem("signInPassword")->property("text").toString().isEmpty(),
                                         kTimeoutMs);
            }
        }
        if (passwords.isEmpty()) {
            QVERIFY(m_app->clickShown("signInCancel"));
        }
        m_app->waitForDocument(address);
        QTRY_COMPARE_WITH_TIMEOUT(this->title(), title, kTimeoutMs);
        QTRY_VERIFY(!m_app->shownItem("signInSubmit"));
    }

    // A page whose certificate nothing trusts: the interstitial names the host and the problem;
    // Back to safety leaves it, the advanced step goes on, with the page marked not secure.
    void untrustedCertificate_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("goOn");

        QTest::newRow("back to safety") << "127.0.0.1" << false;
        QTest::newRow("advanced, go on") << "localhost" << true;
    }

    void untrustedCertificate()
    {
        QFETCH(QString, host);
        QFETCH(bool, goOn);

        const QString before = fresh(m_http.url(QStringLiteral("/plain")));
        visit(before);
        const QString address = m_https.urlOnHost(host, QStringLiteral("/plain")).toString();
        m_app->typeAddress(address);
        QVERIFY(m_app->waitShown("certificateInterstitial"));
        QCOMPARE(m_app->shownItem("certificateHost")->property("text").toString(), host);
        QCOMPARE(this->host()->certificates()->problem(), PageCertificates::Problem::UnknownIssuer);
        QVERIFY(!m_app->shownItem("certificateProceedButton"));
        // Never the padlock for it, while it waits either.
        QCOMPARE(m_app->find("omniboxIcon")->property("name").toString(), QStringLiteral("gpp_bad"));

        if (!goOn) {
            QVERIFY(m_app->keepPicture(QStringLiteral("certificate-error")));
            QVERIFY(m_app->clickShown("backToSafetyButton"));
            m_app->waitForDocument(before);
            QVERIFY(!m_app->shownItem("certificateInterstitial"));
            QTRY_COMPARE_WITH_TIMEOUT(m_app->shell()->property("addressText").toString(), before, kTimeoutMs);
            QCOMPARE(m_app->container.tabs()->state().active()->url, before);
            QVERIFY(this->host()->navigation()->errorText().isEmpty());
            QCOMPARE(title(), QStringLiteral("Plain"));
            QVERIFY(!this->host()->certificates()->notSecure());
            return;
        }
        QVERIFY(m_app->clickShown("certificateAdvancedButton"));
        QVERIFY(m_app->clickShown("certificateProceedButton"));
        m_app->waitForDocument(address);
        QCOMPARE(title(), QStringLiteral("Plain"));
        QVERIFY(!m_app->shownItem("certificateInterstitial"));
        QVERIFY(this->host()->certificates()->notSecure());
        QCOMPARE(m_app->find("omniboxIcon")->property("name").toString(), QStringLiteral("gpp_bad"));
    }

    // The page's full screen shows it alone on the whole screen with the hint; Esc ends it.
    void fullScreenEntersAndEscLeaves()
    {
        visit(fresh(m_http.url(QStringLiteral("/full"))));
        QVERIFY(m_app->clickInPage(QStringLiteral("#go")));
        QTRY_VERIFY_WITH_TIMEOUT(host()->fullScreen()->active(), kTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(m_app->window->visibility(), QWindow::FullScreen, kTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(m_app->evaluateInPage(QStringLiteral("String(document.fullscreenElement !== null)")),
                                  QStringLiteral("true"), kTimeoutMs);
        QVERIFY(m_app->waitShown("fullScreenHint"));
        auto* page = qobject_cast<QQuickItem*>(m_app->find("pageArea"));
        QTRY_COMPARE(page->mapToScene(QPointF(0, 0)), QPointF(0, 0));
        QVERIFY(m_app->keepPicture(QStringLiteral("fullscreen-hint")));

        m_app->webView()->forceActiveFocus();
        QTest::keyClick(m_app->window, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!host()->fullScreen()->active(), kTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(m_app->evaluateInPage(QStringLiteral("String(document.fullscreenElement === null)")),
                                  QStringLiteral("true"), kTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(m_app->window->visibility() != QWindow::FullScreen, kTimeoutMs);
        QVERIFY(page->mapToScene(QPointF(0, 0)).y() > 0);
    }

    // The phone layout asks in the same dialog, within its narrower page.
    void phoneLayoutAsksInTheSameDialog()
    {
        const QSize before = m_app->window->size();
        m_app->window->resize(430, 860);
        QTRY_VERIFY_WITH_TIMEOUT(m_app->find("phoneBar") && m_app->shownItems("phoneBar").size() > 0, kTimeoutMs);
        visit(fresh(m_http.url(QStringLiteral("/plain"))));
        runSoon(QStringLiteral("document.title = 'answer ' + String(confirm('Delete the draft?'));"));
        QVERIFY(m_app->waitShown("scriptDialogAccept"));
        QVERIFY(m_app->shownItem("scriptDialogMessage")
                    ->mapToScene(QPointF(m_app->shownItem("scriptDialogMessage")->width(), 0))
                    .x() <= 430);
        QVERIFY(m_app->keepPicture(QStringLiteral("phone-dialog-confirm")));
        QVERIFY(m_app->clickShown("scriptDialogCancel"));
        QTRY_COMPARE_WITH_TIMEOUT(title(), QStringLiteral("answer false"), kTimeoutMs);
        m_app->window->resize(before);
    }

    void cleanupTestCase()
    {
        m_app.reset();
        m_profile.reset();
    }
};

int main(int argc, char** argv) { return brindle::test::runBrowserTest<TestPageRequests>(argc, argv); }

#include "test_page_requests.moc"

// The page host's developer operations on real pages from a loopback server: the markup and its
// start, storage and element snapshots, evaluation with its error and time-out paths, and the
// page answering again after a script that never ends.

#include "browser/page_host.h"
#include "support/local_http_server.h"
#include "support/page_host_wiring.h"
#include "support/web_page.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QWebEnginePage>
#include <httplib.h>
#include <optional>

using namespace brindle;
using brindle::test::answerScriptsFrom;
using brindle::test::LocalHttpServer;
using brindle::test::WebPage;

namespace {

// Depth 0 is <html>; the chain below <body> (depth 1) nests divs down to depth 14.
QByteArray snapshotPage()
{
    QByteArray html = "<!doctype html><html><head><title>Home</title></head><body>";
    html += "<ul id='many'>";
    for (int i = 0; i < 100; ++i) {
        html += "<li>item " + QByteArray::number(i) + "</li>";
    }
    html += "</ul><p class='a b c d e f g h i j'>" + QByteArray(300, 'x') + "</p><!-- a comment -->";
    for (int depth = 2; depth <= 14; ++depth) {
        html += "<div class='d" + QByteArray::number(depth) + "'>";
    }
    html += "deep";
    for (int depth = 2; depth <= 14; ++depth) {
        html += "</div>";
    }
    html += "</body></html>";
    return html;
}

// Markup that is hard to give node by node exactly as the engine serialises the whole: raw text
// with `<` and quotes, a template's content, escaped text and attributes, a line feed leading a
// textarea, SVG with namespaced attributes, a custom element that counts its constructions, a
// void element given a child by script. Then `sections` sections of plain filler.
QByteArray trickyPage(int sections)
{
    QByteArray html = "<!doctype html><html lang=en><head><meta charset=utf-8><title>Tricky</title>"
                      "<style>a > b::after { content: \"<'\" }</style><script>"
                      "customElements.define('x-made', class extends HTMLElement {"
                      " constructor() { super(); window.made = (window.made || 0) + 1; } });"
                      "var quoted = \"it's\" < 'x>y' && 1 > 0;</script></head>\n<body class=\"a&amp;b\">\n"
                      "<!-- a -- comment --><p title='say \"hi\" &amp; go&nbsp;on'>x &amp; y &lt; z &gt; w&nbsp;v</p>"
                      "<template><b>in</b> the content</template><textarea>\nfirst</textarea><pre>\n\ncode</pre>"
                      "<svg xmlns:xlink='http://www.w3.org/1999/xlink'><a xlink:href='#x'><text>t</text></a>"
                      "<foreignObject><div>f</div></foreignObject></svg><noscript><p>no</p></noscript>"
                      "<x-made data-a=1><b>inside</b> it</x-made><div a<b=2 DATA-X=1><i>i</i>\u00a0</div>"
                      "<br class=given><script>document.currentScript.previousElementSibling"
                      ".appendChild(document.createElement('span'));</script><main><div class=wrap>";
    for (int i = 0; i < sections; ++i) {
        html += "<section id=s" + QByteArray::number(i) + "><h2>Part " + QByteArray::number(i) +
                "</h2><p>Some &amp; text</p><ul><li>a</li><li>b</li></ul></section>\n";
    }
    return html + "</div></main></body></html>";
}

struct Evaluation {
    QString result;
    QString error;
};

QJsonObject childWithId(const QJsonArray& children, const QString& id)
{
    for (const auto& child : children) {
        if (child.toObject().value(QStringLiteral("id")).toString() == id) {
            return child.toObject();
        }
    }
    return {};
}

} // namespace

class TestPageDeveloper : public QObject {
    Q_OBJECT

private:
    LocalHttpServer m_server{[](httplib::Server& routes) {
        routes.Get("/home", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(snapshotPage().toStdString(), "text/html");
        });
        routes.Get("/tricky", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(trickyPage(std::stoi(request.get_param_value("sections"))).toStdString(), "text/html");
        });
        routes.Get("/xhtml", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("<html xmlns='http://www.w3.org/1999/xhtml'><body><p>x</p></body></html>",
                                 "application/xhtml+xml");
        });
    }};
    // Before the page: a script still waiting when the page goes is answered to the host.
    std::unique_ptr<PageHost> m_host;
    WebPage m_web;

    template <typename Operation> QString textOf(Operation operation)
    {
        std::optional<QString> text;
        operation([&text](const QString& answer) { text = answer; });
        if (!QTest::qWaitFor([&text] { return text.has_value(); }, 20000)) {
            qWarning("no answer from the page");
            return QStringLiteral("<no answer>");
        }
        return *text;
    }

    Evaluation evaluate(PageHost& host, const QString& expression)
    {
        std::optional<Evaluation> answer;
        host.developer()->evaluateDeveloperJavaScript(expression,
                                                      [&answer](const QString& result, const QString& error) {
                                                          answer = Evaluation{result, error};
                                                      });
        if (!QTest::qWaitFor([&answer] { return answer.has_value(); }, 20000)) {
            return {QString(), QStringLiteral("<no answer>")};
        }
        return *answer;
    }

    bool loadHome() { return m_web.load(m_server.url(QStringLiteral("/home"))); }

private slots:
    void initTestCase()
    {
        m_host = std::make_unique<PageHost>();
        answerScriptsFrom(m_web.page(), *m_host);
        QWebEnginePage* page = &m_web.page();
        PageHost* host = m_host.get();
        brindle::test::followLoadsOf(*page, *host);
        m_host->attachView();
        QVERIFY(loadHome());
        host->navigation()->setRenderProcessPid(m_web.page().renderProcessPid());
    }

    void pageHtmlIsTheDocumentMarkup()
    {
        const QString html =
            textOf([this](PageDeveloper::TextDone done) { m_host->developer()->getPageHtml(std::move(done)); });
        QVERIFY(html.startsWith(QStringLiteral("<html><head><title>Home</title>")));
        QVERIFY(html.contains(QStringLiteral("<!-- a comment -->")));
    }

    // The start is the exact beginning of the whole markup, cut once there is enough of it, and
    // taking it runs nothing of the page's.
    void pageHtmlStart_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("part");
        QTest::newRow("a short page, whole") << "/tricky?sections=0"
                                             << "whole";
        QTest::newRow("a long page, its start") << "/tricky?sections=4000"
                                                << "start";
        QTest::newRow("XML, none") << "/xhtml"
                                   << "none";
    }

    void pageHtmlStart()
    {
        QFETCH(QString, path);
        QFETCH(QString, part);
        QVERIFY(m_web.load(m_server.url(path)));
        const QVariant made = m_web.run(QStringLiteral("window.made"));
        const QString start =
            textOf([this](PageDeveloper::TextDone done) { m_host->developer()->getPageHtmlStart(std::move(done)); });
        const QString whole =
            textOf([this](PageDeveloper::TextDone done) { m_host->developer()->getPageHtml(std::move(done)); });
        QCOMPARE(m_web.run(QStringLiteral("window.made")), made);
        if (part == QStringLiteral("whole")) {
            QVERIFY(whole.contains(QStringLiteral("<br class=\"given\">")));
            QCOMPARE(start, whole);
        } else if (part == QStringLiteral("start")) {
            QVERIFY2(whole.startsWith(start), qPrintable(start.right(200)));
            QVERIFY(start.size() >= 32768);
            QVERIFY(start.size() < whole.size() / 2);
        } else {
            QVERIFY(whole.startsWith(QStringLiteral("<html")));
            QCOMPARE(start, QString());
        }
        QVERIFY(loadHome());
    }

    void elementSnapshotKeepsItsLimits()
    {
        const QString text =
            textOf([this](PageDeveloper::TextDone done) { m_host->developer()->getDomSnapshot(std::move(done)); });
        const QJsonObject root = QJsonDocument::fromJson(text.toUtf8()).object();
        QCOMPARE(root.value(QStringLiteral("tag")).toString(), QStringLiteral("html"));
        QVERIFY(root.value(QStringLiteral("id")).isNull());
        const QJsonArray bodyChildren = root.value(QStringLiteral("children"))
                                            .toArray()
                                            .at(1)
                                            .toObject()
                                            .value(QStringLiteral("children"))
                                            .toArray();

        const QJsonArray items =
            childWithId(bodyChildren, QStringLiteral("many")).value(QStringLiteral("children")).toArray();
        QCOMPARE(items.size(), 80);
        QCOMPARE(items.last()
                     .toObject()
                     .value(QStringLiteral("children"))
                     .toArray()
                     .first()
                     .toObject()
                     .value(QStringLiteral("text"))
                     .toString(),
                 QStringLiteral("item 79"));

        const QJsonObject paragraph = bodyChildren.at(1).toObject();
        QCOMPARE(paragraph.value(QStringLiteral("classes")).toArray().size(), 8);
        QCOMPARE(paragraph.value(QStringLiteral("children"))
                     .toArray()
                     .first()
                     .toObject()
                     .value(QStringLiteral("text"))
                     .toString(),
                 QString(240, QLatin1Char('x')));
        // The comment is skipped: the chain of divs follows the paragraph directly.
        QJsonObject node = bodyChildren.at(2).toObject();
        QCOMPARE(node.value(QStringLiteral("classes")).toArray().first().toString(), QStringLiteral("d2"));
        int depth = 2;
        while (!node.value(QStringLiteral("children")).toArray().isEmpty()) {
            node = node.value(QStringLiteral("children")).toArray().first().toObject();
            ++depth;
        }
        QCOMPARE(depth, 10);
        QVERIFY(!text.contains(QStringLiteral("deep")));
    }

    void storageSnapshotHidesCookieValues()
    {
        m_web.run(QStringLiteral("localStorage.setItem('theme', 'dark'); sessionStorage.clear();"));
        const auto snapshot = [this] {
            const QString text = textOf(
                [this](PageDeveloper::TextDone done) { m_host->developer()->getStorageSnapshot(std::move(done)); });
            return std::make_pair(text, QJsonDocument::fromJson(text.toUtf8()).object());
        };
        m_web.run(QStringLiteral("document.cookie = 'sid=; max-age=0';"));
        auto [plain, withoutCookies] = snapshot();
        QCOMPARE(withoutCookies.value(QStringLiteral("cookies")).toString(), QString());
        QCOMPARE(withoutCookies.value(QStringLiteral("origin")).toString(), m_server.url().toString(QUrl::RemovePath));
        QCOMPARE(
            withoutCookies.value(QStringLiteral("localStorage")).toObject().value(QStringLiteral("theme")).toString(),
            QStringLiteral("dark"));

        m_web.run(QStringLiteral("document.cookie = 'sid=topsecretvalue';"));
        auto [text, withCookies] = snapshot();
        QCOMPARE(withCookies.value(QStringLiteral("cookies")).toString(), QStringLiteral("[cookie values hidden]"));
        QVERIFY(!text.contains(QStringLiteral("topsecretvalue")));
        QVERIFY(!text.contains(QStringLiteral("sid")));
        m_web.run(QStringLiteral("document.cookie = 'sid=; max-age=0'; localStorage.clear();"));
    }

    void evaluation_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("result");

        QTest::newRow("the title") << "document.title"
                                   << "{\n  \"value\": \"Home\"\n}";
        QTest::newRow("undefined") << "undefined"
                                   << "{}";
        QTest::newRow("a function") << "(function () {})"
                                    << "{}";
        QTest::newRow("a throwing expression") << "(function () { throw new Error('boom'); })()"
                                               << "{\n  \"error\": \"Error: boom\"\n}";
        QTest::newRow("text that closes the wrapper") << "'})();'"
                                                      << "{\n  \"value\": \"})();\"\n}";
    }

    void evaluation()
    {
        QFETCH(QString, expression);
        QFETCH(QString, result);
        const Evaluation answer = evaluate(*m_host, expression);
        QCOMPARE(answer.error, QString());
        QCOMPARE(answer.result, result);
    }

    void withoutAViewNothingRuns()
    {
        PageHost detached;
        QCOMPARE(evaluate(detached, QStringLiteral("1")).error, QStringLiteral("No active webpage"));
        QCOMPARE(textOf([&detached](PageDeveloper::TextDone done) {
                     detached.developer()->getDomSnapshot(std::move(done));
                 }),
                 QString());
        QCOMPARE(
            textOf([&detached](PageDeveloper::TextDone done) { detached.developer()->getPageHtml(std::move(done)); }),
            QString());
    }

    // The engine drops the answer of an evaluation whose document goes away; the page the user
    // went to is not taken for a stuck one.
    void anEvaluationOutlivedByItsDocumentEndsNothing()
    {
        QVERIFY(loadHome());
        QSignalSpy ended(&m_web.page(), &QWebEnginePage::renderProcessTerminated);
        std::optional<Evaluation> answer;
        m_host->developer()->evaluateDeveloperJavaScript(QStringLiteral("while (true) {}"),
                                                         [&answer](const QString& result, const QString& error) {
                                                             answer = Evaluation{result, error};
                                                         });
        // Another site: the new document comes in a renderer of its own, whatever the old one
        // is doing, so the script never answers.
        QSignalSpy loaded(&m_web.page(), &QWebEnginePage::loadFinished);
        m_web.page().load(m_server.urlOnHost(QStringLiteral("localhost"), QStringLiteral("/home")));
        QVERIFY(QTest::qWaitFor([&answer] { return answer.has_value(); }, 20000));
        QCOMPARE(answer->error, QStringLiteral("The page changed before the script finished."));
        QCOMPARE(evaluate(*m_host, QStringLiteral("location.hostname")).result,
                 QStringLiteral("{\n  \"value\": \"localhost\"\n}"));
        QCOMPARE(ended.count(), 0);
        QCOMPARE(loaded.count(), 1);
    }

    void anEndlessScriptTimesOutAndThePageAnswersAgain()
    {
        QVERIFY(m_host->navigation()->renderProcessPid() > 0);
        QSignalSpy reloaded(&m_web.page(), &QWebEnginePage::loadFinished);
        const Evaluation stuck = evaluate(*m_host, QStringLiteral("while (true) {}"));
        QCOMPARE(stuck.result, QString());
        QVERIFY2(stuck.error.startsWith(QStringLiteral("The script did not finish within 5 seconds.")),
                 qPrintable(stuck.error));
        QVERIFY(reloaded.wait(20000));
        QCOMPARE(evaluate(*m_host, QStringLiteral("document.title")).result,
                 QStringLiteral("{\n  \"value\": \"Home\"\n}"));
        QVERIFY(m_host->navigation()->errorText().isEmpty());
    }
};

BRINDLE_WEB_TEST_MAIN(TestPageDeveloper)
#include "test_page_developer.moc"

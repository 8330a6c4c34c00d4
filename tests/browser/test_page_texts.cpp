// The page's texts as the engine gives them, on real pages from a loopback server: the title a
// page keeps and the description of a failed load, both plain text without the engine's
// stand-ins and template markup.
#include "browser/load_error_text.h"
#include "browser/page_decisions.h"
#include "support/local_http_server.h"
#include "support/web_page.h"

#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QtTest>
#include <httplib.h>

using namespace brindle;

// The server is started once and shared by the tests, while each test that loads something makes a
// web page of its own, so no title or address is left over from an earlier row.
class TestPageTexts : public QObject {
    Q_OBJECT

    std::unique_ptr<test::LocalHttpServer> m_server;

    // The engine's description of the failed load of `url`, and its error domain.
    static std::pair<QString, QWebEngineLoadingInfo::ErrorDomain> failedLoad(test::WebPage& web, const QUrl& url)
    {
        // Starts as no text and no error domain, so a load that does not fail leaves a result the
        // caller can tell from a failure.
        std::pair<QString, QWebEngineLoadingInfo::ErrorDomain> outcome{QString(), QWebEngineLoadingInfo::NoErrorDomain};
        const QMetaObject::Connection watch =
            QObject::connect(&web.page(), &QWebEnginePage::loadingChanged, [&](const QWebEngineLoadingInfo& info) {
                if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus) {
                    outcome = {info.errorString(), info.errorDomain()};
                }
            });
        // The outcome is read right after this call, so it relies on load() returning only once
        // the load has ended.
        web.load(url);
        // The lambda writes to a local variable by reference. The page outlives this function, so
        // a later load would write to a dead variable if the connection stayed.
        QObject::disconnect(watch);
        return outcome;
    }

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<test::LocalHttpServer>([](httplib::Server& routes) {
            // A pattern, so that /blank, /blank/a and the escaped path share one page. Its title
            // is made of spaces only, unlike the root's, which is empty.
            routes.Get(R"(/blank.*)", [](const httplib::Request&, httplib::Response& response) {
                response.set_content("<html><head><title>  </title></head><body>x</body></html>", "text/html");
            });
            routes.Get("/", [](const httplib::Request&, httplib::Response& response) {
                response.set_content("<html><head><title></title></head><body>x</body></html>", "text/html");
            });
            routes.Get("/titled", [](const httplib::Request&, httplib::Response& response) {
                response.set_content("<html><head><title> Page One </title></head><body>x</body></html>", "text/html");
            });
        });
    }

    void keptTitleOfARealPage_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("kept");
        QTest::newRow("empty title at the root") << "/"
                                                 << "";
        QTest::newRow("blank title") << "/blank"
                                     << "";
        QTest::newRow("blank title, query and fragment") << "/blank/a?q=1#top"
                                                         << "";
        QTest::newRow("blank title, escaped path") << "/blank/a%20b"
                                                   << "";
        // A real title is kept, without the spaces around it in the page's markup.
        QTest::newRow("own title") << "/titled"
                                   << "Page One";
    }

    void keptTitleOfARealPage()
    {
        QFETCH(QString, path);
        QFETCH(QString, kept);
        test::WebPage web;
        const QUrl url = m_server->url(path);
        QVERIFY(web.load(url));
        QVERIFY(!web.page().title().isEmpty()); // the engine's stand-in, or the page's own
        // The address is taken from the page and not from `url`, so that title and address are
        // both in the form the engine gives them.
        QCOMPARE(pageTitle(web.page().title(), web.page().url().toString()), kept);
    }

    void failedLoadIsDescribedInPlainText()
    {
        test::WebPage web;
        // Nothing listens on the discard port of the loopback address.
        const QUrl url(QStringLiteral("http://127.0.0.1:9/nothing"));
        const auto [engineText, domain] = failedLoad(web, url);
        // A failure without any answer, unlike a page the server sent with an error status.
        QVERIFY(domain != QWebEngineLoadingInfo::NoErrorDomain &&
                domain != QWebEngineLoadingInfo::HttpStatusCodeDomain);
        // The engine's wording may differ, so the test asks only for some text without angle
        // brackets; the exact wording is checked on fixed templates below.
        const QString shown = loadErrorText(engineText, url.toString());
        QVERIFY2(!shown.isEmpty() && !shown.contains(u'<') && !shown.contains(u'>'), qPrintable(shown));
    }

    void engineTemplatesBecomePlainText_data()
    {
        QTest::addColumn<QString>("engineText");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("shown");
        // The engine's template leaves the element marked failedUrl empty; the address has to be
        // put in its place.
        const QString notFound = R"(No webpage was found for the web address: <strong jscontent="failedUrl"></strong>)";
        QTest::newRow("address filled in") << notFound << "http://127.0.0.1/x"
                                           << "No webpage was found for the web address: http://127.0.0.1/x";
        // Without an address the colon and the space before the gap go as well, so that the
        // sentence does not end in the air.
        QTest::newRow("no address") << notFound << ""
                                    << "No webpage was found for the web address";
        // The address is data, not markup: its <b> and &amp; have to survive. Filling it in first
        // and then removing tags and decoding references over the whole text would damage it.
        QTest::newRow("address kept as it is")
            << notFound << "http://a.example/?q=<b>&amp;"
            << "No webpage was found for the web address: http://a.example/?q=<b>&amp;";
        // Tags go but their content stays, and both named and numeric references are decoded:
        // &amp; becomes an ampersand, &#8230; an ellipsis.
        QTest::newRow("other tags and references")
            << R"(The webpage at <strong jscontent="failedUrl"></strong> might be <b>down</b> &amp; moved &#8230;)"
            << "http://b.example/" << QString::fromUtf8("The webpage at http://b.example/ might be down & moved …");
        QTest::newRow("plain already") << "net::ERR_NAME_NOT_RESOLVED"
                                       << "http://c.example/"
                                       << "net::ERR_NAME_NOT_RESOLVED";
        // References are decoded once: &amp;lt; becomes &lt; and stops there. A second pass would
        // turn it into a real bracket.
        QTest::newRow("escaped markup stays text") << "a &amp;lt;b&amp;gt;"
                                                   << ""
                                                   << "a &lt;b&gt;";
    }

    void engineTemplatesBecomePlainText()
    {
        QFETCH(QString, engineText);
        QFETCH(QString, address);
        QFETCH(QString, shown);
        QCOMPARE(loadErrorText(engineText, address), shown);
    }
};

BRINDLE_WEB_TEST_MAIN(TestPageTexts)
#include "test_page_texts.moc"

// The shared fixtures themselves: a page served by the loopback server loads in a real web
// engine page and runs script.
#include "support/local_http_server.h"
#include "support/web_page.h"

#include <httplib.h>

class TestSupport : public QObject {
    Q_OBJECT

private slots:
    void pageFromTheLocalServerLoadsAndRunsScript()
    {
        brindle::test::LocalHttpServer server([](httplib::Server& routes) {
            routes.Get("/hello", [](const httplib::Request&, httplib::Response& response) {
                response.set_content("<title>Hi</title><p id=x>served</p>", "text/html");
            });
        });
        brindle::test::WebPage page;
        QVERIFY(page.load(server.url("/hello")));
        QCOMPARE(page.run("document.getElementById('x').textContent").toString(), QString("served"));
        QVERIFY(server.received("/hello"));
    }
};

BRINDLE_WEB_TEST_MAIN(TestSupport)
#include "test_support_selftest.moc"

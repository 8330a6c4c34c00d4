#include "browser/page_decisions.h"

#include <QtTest>

using namespace brindle;

namespace {

// The block list of these tests: one site.
bool blocked(const QString& host) { return host == QLatin1String("blocked.example"); }

} // namespace

Q_DECLARE_METATYPE(NavigationVerdict)
Q_DECLARE_METATYPE(PopupVerdict::Kind)
Q_DECLARE_METATYPE(NewWindowOpening)

class TestPageDecisions : public QObject {
    Q_OBJECT

private slots:
    void navigation_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("mainFrame");
        QTest::addColumn<bool>("adBlock");
        QTest::addColumn<NavigationVerdict>("verdict");
        using V = NavigationVerdict;
        QTest::newRow("no address") << "" << true << true << V::Allow;
        QTest::newRow("plain page") << "https://news.example/a" << true << true << V::Allow;
        QTest::newRow("ad host, sub-frame") << "https://doubleclick.net/ad" << false << true << V::Cancel;
        QTest::newRow("ad host, main frame") << "https://doubleclick.net/ad" << true << true << V::Allow;
        QTest::newRow("ad host, ad block off") << "https://doubleclick.net/ad" << false << false << V::Allow;
        QTest::newRow("block-listed host, any frame") << "https://BLOCKED.example/x" << false << false << V::Cancel;
        QTest::newRow("block-listed host, main frame") << "https://blocked.example/x" << true << false << V::Cancel;
        QTest::newRow("mailto, main frame") << "mailto:a@example.org" << true << true << V::HandOff;
        QTest::newRow("mailto, sub-frame") << "mailto:a@example.org" << false << true << V::Cancel;
        QTest::newRow("javascript never offered") << "javascript:alert(1)" << true << true << V::Cancel;
        QTest::newRow("file never offered") << "file:///etc/passwd" << true << true << V::Cancel;
        QTest::newRow("data stays") << "data:text/html,hi" << false << true << V::Allow;
        QTest::newRow("about:blank stays") << "about:blank" << false << true << V::Allow;
    }

    void navigation()
    {
        QFETCH(QString, address);
        QFETCH(bool, mainFrame);
        QFETCH(bool, adBlock);
        QFETCH(NavigationVerdict, verdict);
        QCOMPARE(decideNavigation(QUrl(address), mainFrame, adBlock, blocked), verdict);
    }

    void popup_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("adBlock");
        QTest::addColumn<bool>("popupBlock");
        QTest::addColumn<PopupVerdict::Kind>("kind");
        QTest::addColumn<QString>("host");
        using K = PopupVerdict::Kind;
        QTest::newRow("empty") << "" << true << true << K::Drop << "";
        QTest::newRow("ad host, both on")
            << "https://doubleclick.net/x" << true << true << K::Drop << "doubleclick.net";
        QTest::newRow("about:blank, ad block on") << "about:blank" << true << false << K::Drop << "";
        QTest::newRow("about:blank, ad block off, ask") << "About:Blank" << false << true << K::Ask << "";
        QTest::newRow("about:blank, both off") << "about:blank" << false << false << K::OpenTab << "";
        QTest::newRow("page, popup block off") << "https://a.example/p" << true << false << K::OpenTab << "a.example";
        QTest::newRow("page, ask, host lower-cased")
            << "https://Pop.Example/p" << true << true << K::Ask << "pop.example";
        QTest::newRow("block-listed") << "https://blocked.example/" << false << false << K::Drop << "blocked.example";
        QTest::newRow("data address has no host") << "data:text/html,x" << true << true << K::Ask << "";
    }

    void popup()
    {
        QFETCH(QString, address);
        QFETCH(bool, adBlock);
        QFETCH(bool, popupBlock);
        QFETCH(PopupVerdict::Kind, kind);
        QFETCH(QString, host);
        const PopupVerdict verdict = decidePopup(address, adBlock, popupBlock, blocked);
        QCOMPARE(verdict.kind, kind);
        QCOMPARE(verdict.host, host);
    }

    void newWindow_data()
    {
        QTest::addColumn<bool>("userInitiated");
        QTest::addColumn<bool>("background");
        QTest::addColumn<NewWindowOpening>("opening");
        using O = NewWindowOpening;
        QTest::newRow("a click on a target=_blank link") << true << false << O::FrontTab;
        QTest::newRow("a middle-click or Ctrl+click") << true << true << O::BackgroundTab;
        QTest::newRow("a script without a gesture") << false << false << O::PopupRules;
        QTest::newRow("a script asking for the background") << false << true << O::PopupRules;
    }

    void newWindow()
    {
        QFETCH(bool, userInitiated);
        QFETCH(bool, background);
        QFETCH(NewWindowOpening, opening);
        QCOMPARE(decideNewWindow(userInitiated, background), opening);
    }

    void finishedLoadAddress_data()
    {
        QTest::addColumn<QString>("reported");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("awaited"); // empty: no load set by the shell is running
        QTest::addColumn<QString>("finished");
        QTest::newRow("plain finish") << "https://a.example/"
                                      << "https://a.example/"
                                      << "https://a.example/"
                                      << "https://a.example/";
        QTest::newRow("labelled with the replaced load") << "https://old.example/"
                                                         << "https://new.example/"
                                                         << "https://new.example/"
                                                         << "https://new.example/";
        QTest::newRow("the old page's echo still shown") << "https://new.example/"
                                                         << "https://old.example/"
                                                         << "https://new.example/"
                                                         << "https://new.example/";
        QTest::newRow("a redirect") << "https://b.example/"
                                    << "https://b.example/"
                                    << "https://a.example/"
                                    << "https://b.example/";
        QTest::newRow("a link the page followed") << "https://c.example/"
                                                  << "https://d.example/"
                                                  << ""
                                                  << "https://c.example/";
    }

    void finishedLoadAddress()
    {
        QFETCH(QString, reported);
        QFETCH(QString, shown);
        QFETCH(QString, awaited);
        QFETCH(QString, finished);
        QCOMPARE(
            brindle::finishedLoadAddress(reported, shown, awaited.isEmpty() ? std::nullopt : std::optional(awaited)),
            finished);
    }

    void addressStandInTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("standIn");
        QTest::newRow("address without scheme") << "127.0.0.1:8080/one"
                                                << "http://127.0.0.1:8080/one" << true;
        QTest::newRow("whole address") << "about:blank"
                                       << "about:blank" << true;
        QTest::newRow("https") << "news.example/a?b=1"
                               << "https://news.example/a?b=1" << true;
        QTest::newRow("page title") << "Page One"
                                    << "http://127.0.0.1:8080/one" << false;
        QTest::newRow("only a part of the address") << "8080/one"
                                                    << "http://127.0.0.1:8080/one" << false;
        QTest::newRow("no address yet") << "Page One"
                                        << "" << false;
        QTest::newRow("empty title") << ""
                                     << "" << false;
        QTest::newRow("bare host: no slash") << "127.0.0.1:8080"
                                             << "http://127.0.0.1:8080/" << true;
        QTest::newRow("bare host with a query") << "127.0.0.1:8080/?q=1"
                                                << "http://127.0.0.1:8080/?q=1" << true;
        QTest::newRow("escapes decoded") << "127.0.0.1/a b"
                                         << "http://127.0.0.1/a%20b" << true;
        QTest::newRow("user name left out") << "example.org/x"
                                            << "http://ann:pw@example.org/x" << true;
        QTest::newRow("another host") << "127.0.0.2:8080"
                                      << "http://127.0.0.1:8080/" << false;
    }

    void pageTitle_data()
    {
        QTest::addColumn<QString>("engineTitle");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("kept");
        QTest::newRow("own title") << "Page One"
                                   << "http://127.0.0.1:8080/one"
                                   << "Page One";
        QTest::newRow("own title, trimmed") << "  Page One \n"
                                            << "http://127.0.0.1:8080/one"
                                            << "Page One";
        QTest::newRow("blank") << "   "
                               << "http://127.0.0.1:8080/one"
                               << "";
        QTest::newRow("none") << ""
                              << "http://127.0.0.1:8080/one"
                              << "";
        QTest::newRow("stand-in") << "127.0.0.1:8080/one"
                                  << "http://127.0.0.1:8080/one"
                                  << "";
        QTest::newRow("stand-in of a bare host") << "news.example"
                                                 << "http://news.example/"
                                                 << "";
        QTest::newRow("stand-in of https") << "https://news.example/a"
                                           << "https://news.example/a"
                                           << "";
        // A page may well be titled with a host name; only its own address is a stand-in.
        QTest::newRow("another host as title") << "news.example"
                                               << "http://127.0.0.1:8080/"
                                               << "news.example";
    }

    void pageTitle()
    {
        QFETCH(QString, engineTitle);
        QFETCH(QString, address);
        QFETCH(QString, kept);
        QCOMPARE(brindle::pageTitle(engineTitle, address), kept);
    }

    void addressStandInTitle()
    {
        QFETCH(QString, title);
        QFETCH(QString, address);
        QFETCH(bool, standIn);
        QCOMPARE(isAddressStandInTitle(title, address), standIn);
    }

    // A refused request counts for the page when it was made for the page's site: the first
    // party is the site (scheme and registrable domain), whatever the page's own host and path.
    void blockedRequestIsForPage_data()
    {
        QTest::addColumn<QString>("firstParty");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("counted");
        QTest::newRow("the site of the page") << "http://news.test/"
                                              << "http://www.news.test/article?id=4" << true;
        QTest::newRow("public suffix with two labels") << "https://shop.example.co.uk/"
                                                       << "https://example.co.uk/" << true;
        QTest::newRow("another site") << "http://shop.test/"
                                      << "http://news.test/" << false;
        QTest::newRow("sites sharing a public suffix") << "https://a.co.uk/"
                                                       << "https://b.co.uk/" << false;
        QTest::newRow("loopback address") << "http://127.0.0.1/"
                                          << "http://127.0.0.1:8123/ads.html" << true;
        QTest::newRow("addresses sharing their last numbers") << "http://10.0.0.1/"
                                                              << "http://127.0.0.1/" << false;
        QTest::newRow("no first party") << ""
                                        << "http://news.test/" << false;
        QTest::newRow("no web page") << "http://news.test/"
                                     << "about:blank" << false;
    }

    // The site the allowed sites name: an IP address is its own.
    void siteOfAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("site");
        QTest::newRow("subdomain") << "https://www.news.example.co.uk/a"
                                   << "example.co.uk";
        QTest::newRow("IPv4") << "http://127.0.0.1:8123/"
                              << "127.0.0.1";
        QTest::newRow("IPv6") << "http://[::1]/"
                              << "::1";
        QTest::newRow("not a web address") << "file:///tmp/a.html"
                                           << "";
    }

    void siteOfAddress()
    {
        QFETCH(QString, address);
        QFETCH(QString, site);
        QCOMPARE(brindle::siteOfAddress(QUrl(address)), site);
    }

    void blockedRequestIsForPage()
    {
        QFETCH(QString, firstParty);
        QFETCH(QString, page);
        QFETCH(bool, counted);
        QCOMPARE(brindle::blockedRequestIsForPage(QUrl(firstParty), QUrl(page)), counted);
    }
};

QTEST_GUILESS_MAIN(TestPageDecisions)
#include "test_page_decisions.moc"

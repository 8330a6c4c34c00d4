// Resolving links that the web view cannot show into an app address and a web fallback.
#include "browser/external_navigation.h"

#include <QtTest>

using namespace brindle;

namespace {

const QString kStore = QStringLiteral("https://play.google.com/store/apps/details?id=");

QString text(const std::optional<QUrl>& url) { return url ? url->toString(QUrl::FullyEncoded) : QString(); }

} // namespace

class TestExternalNavigation : public QObject {
    Q_OBJECT

private slots:
    void offeredOnlyForMainFrameAppSchemes_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("mainFrame");
        QTest::addColumn<bool>("offered");
        QTest::newRow("mailto, main frame") << "mailto:someone@example.com" << true << true;
        QTest::newRow("mailto, sub-frame") << "mailto:someone@example.com" << false << false;
        QTest::newRow("tel") << "tel:+15551234" << true << true;
        QTest::newRow("intent") << "intent://scan/#Intent;scheme=zxing;end" << true << true;
        QTest::newRow("market") << "market://details?id=com.example" << true << true;
        QTest::newRow("upper-case app scheme") << "MAILTO:a@example.com" << true << true;
        QTest::newRow("javascript") << "javascript:alert(1)" << true << false;
        QTest::newRow("file") << "file:///etc/passwd" << true << false;
        QTest::newRow("content") << "content://media/external/1" << true << false;
        QTest::newRow("http") << "http://example.com/" << true << false;
        QTest::newRow("https") << "https://example.com/" << true << false;
        QTest::newRow("about") << "about:blank" << true << false;
        QTest::newRow("data") << "data:text/plain,hi" << true << false;
        QTest::newRow("blob") << "blob:https://example.com/0d5c" << true << false;
        QTest::newRow("no scheme") << "example.com/page" << true << false;
    }

    void offeredOnlyForMainFrameAppSchemes()
    {
        QFETCH(QString, address);
        QFETCH(bool, mainFrame);
        QFETCH(bool, offered);
        QCOMPARE(shouldOfferExternalApp(QUrl(address), mainFrame), offered);
    }

    void resolves_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("resolved");
        QTest::addColumn<QString>("appUri");      // empty: none
        QTest::addColumn<QString>("fallbackUri"); // empty: none

        // Plain app schemes go to the app as they stand.
        QTest::newRow("mailto") << "mailto:someone@example.com" << true << "mailto:someone@example.com"
                                << "";
        QTest::newRow("custom scheme") << "zoommtg://zoom.us/join?confno=123" << true
                                       << "zoommtg://zoom.us/join?confno=123"
                                       << "";

        // Never handed off.
        for (const char* address : {"http://example.com/", "https://example.com/", "javascript:alert(1)",
                                    "file:///etc/passwd", "content://media/external/1", "about:blank",
                                    "data:text/plain,hi", "blob:https://example.com/0d5c", "relative/path"}) {
            QTest::newRow(address) << address << false << ""
                                   << "";
        }

        // Intent links.
        QTest::newRow("intent, app scheme, no fallback: package ignored")
            << "intent://scan/#Intent;scheme=zxing;package=com.google.zxing.client.android;end" << true
            << "zxing://scan/"
            << "";
        QTest::newRow("intent, encoded https fallback")
            << "intent://scan/#Intent;scheme=zxing;S.browser_fallback_url=https%3A%2F%2Fzxing.org%2Fw%3Fa%3D1;end"
            << true << "zxing://scan/"
            << "https://zxing.org/w?a=1";
        QTest::newRow("intent, fallback only")
            << "intent://x/#Intent;S.browser_fallback_url=https%3A%2F%2Fexample.com%2F;end" << true << ""
            << "https://example.com/";
        QTest::newRow("intent, https target is its own fallback")
            << "intent://example.com/watch?v=1#Intent;scheme=https;package=com.example;end" << true
            << "https://example.com/watch?v=1"
            << "https://example.com/watch?v=1";
        QTest::newRow("intent, package only: store page")
            << "intent://open/#Intent;package=com.example.app;end" << true << "" << kStore + "com.example.app";
        QTest::newRow("intent, fallback wins over package")
            << "intent://open/#Intent;package=com.example.app;S.browser_fallback_url=http%3A%2F%2Fexample.org;end"
            << true << ""
            << "http://example.org";
        QTest::newRow("intent, no slashes") << "intent:open#Intent;scheme=myapp;end" << true << "myapp:open"
                                            << "";
        QTest::newRow("intent, scheme entry lowered")
            << "intent://scan/#Intent;scheme=ZXing;end" << true << "zxing://scan/"
            << "";
        QTest::newRow("intent, later entry replaces earlier")
            << "intent://scan/#Intent;scheme=first;scheme=second;end" << true << "second://scan/"
            << "";
        QTest::newRow("intent, pieces without a key skipped")
            << "intent://scan/#Intent;=x;flag;;scheme=zxing;end" << true << "zxing://scan/"
            << "";
        QTest::newRow("intent, empty rest") << "intent://#Intent;scheme=zxing;end" << false << ""
                                            << "";
        QTest::newRow("intent, bad scheme entry, no fallback") << "intent://scan/#Intent;scheme=1x;end" << false << ""
                                                               << "";
        QTest::newRow("intent, non-web fallback ignored")
            << "intent://scan/#Intent;S.browser_fallback_url=javascript%3Aalert(1);end" << false << ""
            << "";
        QTest::newRow("intent, fallback that is not UTF-8 kept as written")
            << "intent://x/#Intent;S.browser_fallback_url=https://example.com/caf%E9;end" << true << ""
            << "https://example.com/caf%E9";
        QTest::newRow("intent without extras") << "intent://scan/" << false << ""
                                               << "";
        QTest::newRow("android-app without intent base")
            << "android-app://com.example/https/example.com/" << false << ""
            << "";
        // A link may not name a local or script scheme as its app: it falls back like a link
        // without a scheme entry.
        QTest::newRow("intent, file target refused") << "intent://etc/passwd#Intent;scheme=file;end" << false << ""
                                                     << "";
        QTest::newRow("intent, javascript target refused, store instead")
            << "intent://run/alert(1)#Intent;scheme=javascript;package=com.example;end" << true << ""
            << kStore + "com.example";

        // Market links.
        QTest::newRow("market with id") << "market://details?id=com.example.app" << true
                                        << "market://details?id=com.example.app" << kStore + "com.example.app";
        QTest::newRow("market without id") << "market://search?q=maps" << true << "market://search?q=maps"
                                           << "";
        QTest::newRow("market, blank id") << "market://details?id=%20" << true << "market://details?id=%20"
                                          << "";
        QTest::newRow("market, id encoded for the query")
            << "market://details?id=+com.example+app%26x" << true << "market://details?id=+com.example+app%26x"
            << kStore + "com.example+app%26x";
    }

    void resolves()
    {
        QFETCH(QString, address);
        QFETCH(bool, resolved);
        QFETCH(QString, appUri);
        QFETCH(QString, fallbackUri);
        const std::optional<ExternalNavigation> navigation = resolveExternalNavigation(QUrl(address));
        QCOMPARE(navigation.has_value(), resolved);
        if (navigation) {
            QVERIFY(navigation->appUri || navigation->fallbackUri);
            QCOMPARE(text(navigation->appUri), appUri);
            QCOMPARE(text(navigation->fallbackUri), fallbackUri);
        }
    }
};

QTEST_GUILESS_MAIN(TestExternalNavigation)
#include "test_external_navigation.moc"

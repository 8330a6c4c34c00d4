#include "core/navigation_input.h"

#include <QtTest>

using namespace brindle;

namespace {
const QString kTemplate = "https://duckduckgo.com/?q={query}";
}

class TestNavigationInput : public QObject {
    Q_OBJECT

private slots:
    void resolves_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("searchTemplate");
        QTest::addColumn<QString>("expected");

        const QString search = "https://duckduckgo.com/?q=";
        QTest::newRow("blank") << "" << kTemplate << "about:home";
        QTest::newRow("spaces") << "   \t " << kTemplate << "about:home";
        QTest::newRow("nbsp and bom only") << QString::fromUtf8("\xc2\xa0\xef\xbb\xbf") << kTemplate << "about:home";
        QTest::newRow("about:home") << " about:home " << kTemplate << "about:home";
        QTest::newRow("complete address") << "http://example.com/a b" << kTemplate << "http://example.com/a b";
        QTest::newRow("ftp stays") << "ftp://files.example.org/x" << kTemplate << "ftp://files.example.org/x";
        QTest::newRow(":// anywhere") << "see ://this" << kTemplate << "see ://this";
        QTest::newRow("dotted host") << "example.com" << kTemplate << "https://example.com";
        QTest::newRow("subdomain, hyphen, underscore")
            << "my_site.sub-domain.example.org" << kTemplate << "https://my_site.sub-domain.example.org";
        QTest::newRow("host with path and spaces")
            << "example.com/search?q=a b" << kTemplate << "https://example.com/search?q=a b";
        QTest::newRow("a.b is a search") << "a.b" << kTemplate << search + "a.b";
        QTest::newRow("a.bc is an address") << "a.bc" << kTemplate << "https://a.bc";
        QTest::newRow("last label with digit") << "example.c0m" << kTemplate << search + "example.c0m";
        QTest::newRow("single word") << "weather" << kTemplate << search + "weather";
        QTest::newRow("host with port") << "example.com:8080" << kTemplate << search + "example.com%3A8080";
        QTest::newRow("localhost") << "localhost" << kTemplate << "https://localhost";
        QTest::newRow("localhost port path") << "localhost:3000/app" << kTemplate << "https://localhost:3000/app";
        QTest::newRow("LOCALHOST") << "LOCALHOST:3000" << kTemplate << search + "LOCALHOST%3A3000";
        QTest::newRow("ipv4") << "192.168.1.1" << kTemplate << search + "192.168.1.1";
        QTest::newRow("ipv4 with path") << "10.0.0.1/admin" << kTemplate << search + "10.0.0.1%2Fadmin";
        QTest::newRow("non-ascii host") << QString::fromUtf8("bücher.de") << kTemplate << search + "b%C3%BCcher.de";
        QTest::newRow("about:blank") << "about:blank" << kTemplate << search + "about%3Ablank";
        QTest::newRow("path across a line break") << "example.com/a\nb" << kTemplate << search + "example.com%2Fa%0Ab";
        QTest::newRow("ampersand and space") << "fish & chips" << kTemplate << search + "fish%20%26%20chips";
        QTest::newRow("every placeholder") << "a&b c"
                                           << "https://s.example/{query}?again={query}"
                                           << "https://s.example/a%26b%20c?again=a%26b%20c";
        QTest::newRow("unreserved marks kept")
            << "it's (a) *star*! ~ok_-." << kTemplate << search + "it's%20(a)%20*star*!%20~ok_-.";
        QTest::newRow("reserved marks encoded") << "a+b/c?d=e#f" << kTemplate << search + "a%2Bb%2Fc%3Fd%3De%23f";
        QTest::newRow("emoji as utf-8") << QString::fromUtf8("\xf0\x9f\x90\xa6 bird") << kTemplate
                                        << search + "%F0%9F%90%A6%20bird";
    }

    void resolves()
    {
        QFETCH(QString, input);
        QFETCH(QString, searchTemplate);
        QFETCH(QString, expected);
        QCOMPARE(resolveNavigationInput(input, searchTemplate), expected);
    }

    void userInfoStripped_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("shown");
        QTest::newRow("name and password") << "http://ann:s3cret@127.0.0.1:8080/a?b=c#d"
                                           << "http://127.0.0.1:8080/a?b=c#d";
        QTest::newRow("name only") << "https://ann@example.org/"
                                   << "https://example.org/";
        QTest::newRow("password only") << "https://:s3cret@example.org/x"
                                       << "https://example.org/x";
        QTest::newRow("encoded at sign in password") << "https://ann:p%40ss@example.org/"
                                                     << "https://example.org/";
        QTest::newRow("at sign in the path stays") << "https://example.org/@ann:x"
                                                   << "https://example.org/@ann:x";
        QTest::newRow("at sign in the query stays") << "https://example.org/?to=ann:x@b.org"
                                                    << "https://example.org/?to=ann:x@b.org";
        QTest::newRow("no user info unchanged") << "https://example.org/a%20b"
                                                << "https://example.org/a%20b";
        QTest::newRow("home") << "about:home"
                              << "about:home";
        QTest::newRow("empty") << ""
                               << "";
    }

    void userInfoStripped()
    {
        QFETCH(QString, address);
        QFETCH(QString, shown);
        QCOMPARE(withoutUserInfo(address), shown);
    }

    void webViewSchemes_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<bool>("inWebView");
        for (const char* scheme : {"http", "https", "about", "data", "blob", "HTTPS", "Blob"}) {
            QTest::newRow(scheme) << QString(scheme) << true;
        }
        for (const char* scheme : {"ftp", "mailto", "tel", "intent", "file", "javascript", ""}) {
            QTest::newRow(scheme) << QString(scheme) << false;
        }
    }

    void webViewSchemes()
    {
        QFETCH(QString, scheme);
        QFETCH(bool, inWebView);
        QCOMPARE(isWebViewScheme(scheme), inWebView);
    }
};

QTEST_GUILESS_MAIN(TestNavigationInput)
#include "test_navigation_input.moc"

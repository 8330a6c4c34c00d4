// The catalogue of the languages that ship with the program.
#include "core/l10n_catalog.h"
#include "core/service_endpoint.h"

#include <QtTest>

using namespace brindle;

class TestL10nCatalog : public QObject {
    Q_OBJECT

private slots:
    void readsEntriesAndSkipsIncompleteOnes()
    {
        const QByteArray json = R"({"locales": [
            {"code": "en", "name": "English", "asset": "assets/l10n/en.brl10n"},
            {"code": "fr", "asset": "assets/l10n/fr.brl10n"},
            {"code": "", "name": "No code", "asset": "assets/l10n/x.brl10n"},
            {"code": "it", "name": "No asset"},
            "not an object",
            {"code": "de", "name": "Deutsch", "asset": "assets/l10n/de.brl10n"}
        ]})";
        const QList<BuiltInLocale> expected{{"en", "English", "assets/l10n/en.brl10n"},
                                            {"fr", "fr", "assets/l10n/fr.brl10n"},
                                            {"de", "Deutsch", "assets/l10n/de.brl10n"}};
        QCOMPARE(parseBuiltInCatalog(json), expected);
    }

    // Each document with a usable entry besides what breaks it: nothing of it is listed.
    void malformedDocumentsGiveNothing_data()
    {
        QTest::addColumn<QByteArray>("json");
        const QByteArray deep = QByteArray(100'000, '[') + QByteArray(100'000, ']');
        const QByteArray entry = R"({"code": "en", "locale": "en", "asset": "a.brl10n", "url": "/l10n/en.brl10n"})";
        QTest::newRow("not JSON") << "{not json, " + entry;
        QTest::newRow("a list") << "[" + entry + "]";
        QTest::newRow("locales an object") << R"({"locales": )" + entry + "}";
        QTest::newRow("nested 100000 deep") << deep;
        QTest::newRow("deep beside an entry") << R"({"locales": [)" + entry + ", " + deep + "]}";
    }

    void malformedDocumentsGiveNothing()
    {
        QFETCH(QByteArray, json);
        QCOMPARE(parseBuiltInCatalog(json), QList<BuiltInLocale>());
        QCOMPARE(parseRemoteCatalog(json), QList<RemoteLocaleInfo>());
    }

    void remoteIndexAndItsAddresses()
    {
        // No raw string here: moc would read the "//" of an address inside one as a comment.
        const QByteArray json = "{\"locales\": ["
                                "{\"locale\": \"fr\", \"name\": \"Français\", \"url\": \"/l10n/fr.brl10n\"},"
                                "{\"locale\": \"it\", \"url\": \"https:\\/\\/cdn.example/it.brl10n\"},"
                                "{\"locale\": \"es\", \"name\": \"No url\"},"
                                "{\"name\": \"No locale\", \"url\": \"/x\"}]}";
        const QList<RemoteLocaleInfo> expected{{"fr", "Français", "/l10n/fr.brl10n"},
                                               {"it", "it", "https://cdn.example/it.brl10n"}};
        QCOMPARE(parseRemoteCatalog(json), expected);
        QVERIFY(parseRemoteCatalog(R"({"locales": {"locale": "fr"}})").isEmpty());

        const QUrl endpoint("https://brindle.example:8443/some/base?x=1");
        QCOMPARE(ServiceEndpoint::address(endpoint, "/l10n/fr.brl10n"),
                 QUrl("https://brindle.example:8443/l10n/fr.brl10n"));
        QCOMPARE(ServiceEndpoint::address(endpoint, "l10n/fr.brl10n"),
                 QUrl("https://brindle.example:8443/l10n/fr.brl10n"));
        QCOMPARE(ServiceEndpoint::address(endpoint, "https://cdn.example/it.brl10n"),
                 QUrl("https://cdn.example/it.brl10n"));
    }

    void theShippedCatalogueNamesShippedFiles()
    {
        const QList<BuiltInLocale> locales = loadBuiltInLocales();
        QVERIFY(locales.size() >= 2);
        for (const BuiltInLocale& locale : locales) {
            QVERIFY2(QFile::exists(":/" + locale.asset), qPrintable(locale.asset));
        }
    }
};

QTEST_GUILESS_MAIN(TestL10nCatalog)
#include "test_l10n_catalog.moc"

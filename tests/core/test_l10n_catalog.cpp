// The catalogue of the languages that ship with the program.
#include "core/l10n_catalog.h"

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

    void malformedDocumentsGiveNothing()
    {
        QVERIFY(parseBuiltInCatalog("{not json").isEmpty());
        QVERIFY(parseBuiltInCatalog("[1, 2]").isEmpty());
        QVERIFY(parseBuiltInCatalog(R"({"locales": {"code": "en"}})").isEmpty());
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

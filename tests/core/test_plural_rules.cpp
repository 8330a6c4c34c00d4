// The plural categories of counts in the languages the browser ships and a few it may be given.
#include "core/plural_rules.h"

#include <QtTest>

using namespace brindle;

class TestPluralRules : public QObject {
    Q_OBJECT

private slots:
    void categoryOfACount_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("category");
        QTest::newRow("en 0") << "en" << qint64(0) << "other";
        QTest::newRow("en 1") << "en" << qint64(1) << "one";
        QTest::newRow("en 2") << "en" << qint64(2) << "other";
        QTest::newRow("en 21") << "en" << qint64(21) << "other";
        QTest::newRow("de 0") << "de" << qint64(0) << "other";
        QTest::newRow("de 1") << "de" << qint64(1) << "one";
        QTest::newRow("de 5") << "de" << qint64(5) << "other";
        // French counts nothing as one of a thing, and a round million takes "de".
        QTest::newRow("fr 0") << "fr" << qint64(0) << "one";
        QTest::newRow("fr 1") << "fr" << qint64(1) << "one";
        QTest::newRow("fr 2") << "fr" << qint64(2) << "other";
        QTest::newRow("fr 1000000") << "fr" << qint64(1000000) << "many";
        QTest::newRow("es 0") << "es" << qint64(0) << "other";
        QTest::newRow("es 1") << "es" << qint64(1) << "one";
        QTest::newRow("es 2") << "es" << qint64(2) << "other";
        QTest::newRow("es 2000000") << "es" << qint64(2000000) << "many";
        // Languages a locale file may bring: more categories, either spelling of a region.
        QTest::newRow("pl 2") << "pl" << qint64(2) << "few";
        QTest::newRow("pl 5") << "pl" << qint64(5) << "many";
        QTest::newRow("pl 22") << "pl" << qint64(22) << "few";
        QTest::newRow("pt-BR 0") << "pt-BR" << qint64(0) << "one";
        QTest::newRow("pt_BR 0") << "pt_BR" << qint64(0) << "one";
        QTest::newRow("pt-PT 0") << "pt-PT" << qint64(0) << "other";
        QTest::newRow("unknown code") << "zz-not-a-language" << qint64(1) << "other";
        QTest::newRow("invalid tag") << "**" << qint64(1) << "other";
    }

    void categoryOfACount()
    {
        QFETCH(QString, locale);
        QFETCH(qint64, count);
        QFETCH(QString, category);
        QCOMPARE(pluralCategory(locale, count), category);
    }

    void categoriesOfALanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("categories");
        QTest::newRow("en") << "en" << QStringList{"one", "other"};
        QTest::newRow("de") << "de" << QStringList{"one", "other"};
        QTest::newRow("fr") << "fr" << QStringList{"many", "one", "other"};
        QTest::newRow("es") << "es" << QStringList{"many", "one", "other"};
        QTest::newRow("ja") << "ja" << QStringList{"other"};
    }

    void categoriesOfALanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, categories);
        QStringList found = pluralCategories(locale);
        found.sort();
        QCOMPARE(found, categories);
    }
};

QTEST_GUILESS_MAIN(TestPluralRules)
#include "test_plural_rules.moc"

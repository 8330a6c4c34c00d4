// Every text the screens look up is in every locale file the program ships or its service offers,
// and every count they show has each form its language needs (l10n_lookup_scan.h reads the
// lookups from the sources).
#include "core/l10n_bundle.h"
#include "core/plural_rules.h"
#include "l10n_lookup_scan.h"

#include <QFile>
#include <QFileInfo>
#include <QtTest>

using namespace brindle;

namespace {

const test::L10nLookups& scanned() { return test::scannedL10nLookups(); }

} // namespace

class TestL10nCoverage : public QObject {
    Q_OBJECT

private slots:
    // The scan reads each way the screens look texts up; a scan that stopped seeing one of them
    // would pass every bundle.
    void scanSeesEveryKindOfLookup_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("count");
        QTest::newRow("literal") << "back" << false;
        QTest::newRow("literal with English") << "close" << false;
        QTest::newRow("either side of a choice") << "deselectAll" << false;
        QTest::newRow("through a helper") << "tabOverview" << false;
        QTest::newRow("returned by a QML function") << "checkingUpdates" << false;
        QTest::newRow("returned by a C++ function") << "downloadCancelled" << false;
        QTest::newRow("from C++") << "languageApplied" << false;
        QTest::newRow("count") << "blockedCount" << true;
        QTest::newRow("count from C++") << "queueWaiting" << true;
    }

    void scanSeesEveryKindOfLookup()
    {
        QFETCH(QString, key);
        QFETCH(bool, count);
        QVERIFY(scanned().unresolved.isEmpty());
        QVERIFY2((count ? scanned().counts : scanned().texts).contains(key), qPrintable(key));
    }

    void everyLookupIsResolved()
    {
        QVERIFY2(scanned().unresolved.isEmpty(), qPrintable(scanned().unresolved.join(u'\n')));
        QVERIFY(scanned().texts.size() > 100);
    }

    void everyBundleHoldsEveryKey_data()
    {
        QTest::addColumn<QString>("path");
        for (const QString& folder : {QStringLiteral("assets/l10n"), QStringLiteral("service/l10n")}) {
            for (const QString& path : test::filesInSourceTree(folder, {QStringLiteral("*.brl10n")})) {
                QTest::newRow(qPrintable(folder + u'/' + QFileInfo(path).fileName())) << path;
            }
        }
    }

    void everyBundleHoldsEveryKey()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const L10nBundle bundle = L10nBundle::parseBytes(file.readAll(), path);
        QStringList missing;
        for (const QString& key : scanned().texts) {
            if (!bundle.strings().contains(key)) {
                missing.append(key);
            }
        }
        const QStringList categories = pluralCategories(bundle.locale());
        for (const QString& key : scanned().counts) {
            for (const QString& category : categories) {
                if (!bundle.strings().contains(key + u'.' + category)) {
                    missing.append(key + u'.' + category);
                }
            }
        }
        missing.sort();
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u' ')));
    }
};

QTEST_GUILESS_MAIN(TestL10nCoverage)
#include "test_l10n_coverage.moc"

#include "core/errors.h"
#include "core/l10n_bootstrap.h"
#include "core/local_db.h"
#include "support/temp_profile.h"

#include <QtTest>
#include <SQLiteCpp/SQLiteCpp.h>

using namespace brindle;

namespace {

void recordInstalled(const QString& code, const QString& path)
{
    SQLite::Statement insert(LocalDb::db(),
                             "INSERT INTO locales (locale, name, path, installed_at) VALUES (?, ?, ?, 1)");
    insert.bind(1, code.toStdString());
    insert.bind(2, code.toStdString());
    insert.bind(3, path.toStdString());
    insert.exec();
}

QString writeFile(const QString& folder, const QString& name, const QByteArray& bytes)
{
    const QString path = folder + "/" + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qFatal("cannot write %s", qPrintable(path));
    }
    file.write(bytes);
    return path;
}

} // namespace

class TestL10nBootstrap : public QObject {
    Q_OBJECT

private slots:
    void picksTheBundle_data()
    {
        QTest::addColumn<QVariant>("setting"); // null: no row
        QTest::addColumn<QString>("installedCode");
        QTest::addColumn<QString>("installedFile"); // "", "valid" or "missing"
        QTest::addColumn<QString>("expectedLocale");
        QTest::addColumn<QString>("expectedNewTab");

        QTest::newRow("no setting: English") << QVariant() << ""
                                             << ""
                                             << "en"
                                             << "New tab";
        QTest::newRow("built-in German") << QVariant("de") << ""
                                         << ""
                                         << "de"
                                         << "Neuer Tab";
        QTest::newRow("unknown code: English") << QVariant("xx") << ""
                                               << ""
                                               << "en"
                                               << "New tab";
        // A restored backup may carry any setting: only a plain tag names an asset.
        QTest::newRow("code reaching an asset by a path: English") << QVariant("../l10n/de") << ""
                                                                   << ""
                                                                   << "en"
                                                                   << "New tab";
        QTest::newRow("installed file first") << QVariant("de") << "de"
                                              << "valid"
                                              << "de"
                                              << "Installiert";
        QTest::newRow("installed file gone: asset") << QVariant("de") << "de"
                                                    << "missing"
                                                    << "de"
                                                    << "Neuer Tab";
        QTest::newRow("installed other code ignored") << QVariant("en") << "de"
                                                      << "valid"
                                                      << "en"
                                                      << "New tab";
    }

    void picksTheBundle()
    {
        QFETCH(QVariant, setting);
        QFETCH(QString, installedCode);
        QFETCH(QString, installedFile);
        QFETCH(QString, expectedLocale);
        QFETCH(QString, expectedNewTab);
        test::TempProfile profile;
        profile.openDb();
        if (!setting.isNull()) {
            LocalDb::setSetting("locale", setting.toString());
        }
        if (installedFile == "valid") {
            recordInstalled(installedCode, writeFile(profile.path(), "de.brl10n",
                                                     R"({"locale": "de", "strings": {"newTab": "Installiert"}})"));
        } else if (installedFile == "missing") {
            recordInstalled(installedCode, profile.path() + "/gone.brl10n");
        }
        const L10nBundle bundle = bootstrapL10n();
        QCOMPARE(bundle.locale(), expectedLocale);
        QCOMPARE(bundle.t("newTab"), expectedNewTab);
    }

    void invalidInstalledFileFailsTheBoot()
    {
        test::TempProfile profile;
        profile.openDb();
        LocalDb::setSetting("locale", "de");
        recordInstalled("de",
                        writeFile(profile.path(), "de.brl10n", R"({"locale": "de", "strings": {"k": "onload=x"}})"));
        QVERIFY_THROWS_EXCEPTION(FormatError, bootstrapL10n());
    }
};

QTEST_GUILESS_MAIN(TestL10nBootstrap)
#include "test_l10n_bootstrap.moc"

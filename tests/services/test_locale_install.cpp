// Installing a locale file from disk: what is written, what is recorded, what is refused.
#include "core/errors.h"
#include "core/l10n_bootstrap.h"
#include "core/local_db.h"
#include "services/locale_install.h"
#include "support/temp_profile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <SQLiteCpp/SQLiteCpp.h>

using namespace brindle;

namespace {

QByteArray germanBytes()
{
    QFile asset(QStringLiteral(":/assets/l10n/de.brl10n"));
    return asset.open(QIODevice::ReadOnly) ? asset.readAll() : QByteArray();
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    QFile file(dir.filePath(name));
    if (file.open(QIODevice::WriteOnly)) {
        file.write(bytes);
    }
    return file.fileName();
}

int installedRows() { return LocalDb::db().execAndGet("SELECT COUNT(*) FROM locales").getInt(); }

} // namespace

class TestLocaleInstall : public QObject {
    Q_OBJECT

private slots:
    void installsAByteForByteCopyAndRecordsIt()
    {
        test::TempProfile profile;
        profile.openDb();
        QTemporaryDir source;
        const QByteArray bytes = germanBytes();
        QVERIFY(!bytes.isEmpty());
        const L10nBundle bundle = LocaleInstall::installFromFile(writeFile(source, "mine.brl10n", bytes));
        QCOMPARE(bundle.locale(), QString("de"));

        QFile copy(QDir(LocaleInstall::folder()).filePath("de.brl10n"));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), bytes);
        QCOMPARE(installedRows(), 1);
        // What start-up finds again.
        const std::optional<L10nBundle> saved = loadSavedLocale("de");
        QVERIFY(saved);
        QCOMPARE(saved->name(), QString("Deutsch"));

        // Installing again replaces, it does not add.
        LocaleInstall::installFromFile(writeFile(source, "again.brl10n", bytes));
        QCOMPARE(installedRows(), 1);
    }

    void refusedFilesWriteNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message"); // the start of the reason
        const auto withCode = [](const QByteArray& code) {
            return germanBytes().replace("\"locale\": \"de\"", "\"locale\": \"" + code + "\"");
        };
        QTest::newRow("not json") << QByteArray("{not json") << "Invalid JSON locale";
        QTest::newRow("nested 100000 deep")
            << QByteArray(100'000, '[') + QByteArray(100'000, ']') << "Invalid JSON locale (";
        QTest::newRow("code climbing out of the folder") << withCode("../de") << "Invalid locale code";
        QTest::newRow("code with a space") << withCode("d e") << "Invalid locale code";
        QTest::newRow("code of the parent folder") << withCode("..") << "Invalid locale code";
        QTest::newRow("code with a slash") << withCode("a/b") << "Invalid locale code";
        QTest::newRow("code with a drive") << withCode("C:de") << "Invalid locale code";
        QTest::newRow("code naming a device") << withCode("CON") << "Invalid locale code";
        QTest::newRow("code naming a console") << withCode("conin$") << "Invalid locale code";
        QTest::newRow("too large") << QByteArray(L10nBundle::kMaxFileBytes + 10, ' ') << "Locale file too large";
    }

    void refusedFilesWriteNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        test::TempProfile profile;
        profile.openDb();
        QTemporaryDir source;
        try {
            LocaleInstall::installFromFile(writeFile(source, "bad.brl10n", bytes));
            QFAIL("installed");
        } catch (const FormatError& error) {
            QVERIFY2(error.message().startsWith(message), qPrintable(error.message()));
        }
        QVERIFY(QDir(LocaleInstall::folder()).entryList(QDir::Files).isEmpty());
        QCOMPARE(installedRows(), 0);
    }
};

QTEST_GUILESS_MAIN(TestLocaleInstall)
#include "test_locale_install.moc"

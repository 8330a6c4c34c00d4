// Starts the real brindle executable, as a user or a script would, and checks what it leaves behind.
#include "core/local_db.h"
#include "support/brindle_process.h"
#include "support/local_http_server.h"
#include "support/temp_profile.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QtTest>
#include <SQLiteCpp/SQLiteCpp.h>
#include <httplib.h>

using brindle::test::endBrindle;
using brindle::test::startBrindle;
using brindle::test::waitForLine;

namespace {

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

Run runBrindle(const QStringList& arguments)
{
    QProcess process;
    startBrindle(process, arguments);
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

// Runs brindle until it prints a line starting with `prefix`, then asks it to end; that line, or
// empty when none came.
QString firstLineStarting(const QStringList& arguments, const QString& prefix, QProcess& process)
{
    startBrindle(process, arguments);
    const QString found = waitForLine(process, prefix);
    endBrindle(process);
    return found;
}

QString firstLineStarting(const QStringList& arguments, const QString& prefix)
{
    QProcess process;
    return firstLineStarting(arguments, prefix, process);
}

int distinctColours(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 4) {
        for (int x = 0; x < image.width(); x += 4) {
            colours.insert(image.pixel(x, y));
        }
    }
    return colours.size();
}

// Pixels clearly darker than the gate's pale background inside the given area.
int darkPixels(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        }
    }
    return count;
}

} // namespace

class TestStartupProcess : public QObject {
    Q_OBJECT

private slots:
    void screenshotOfAFreshProfile()
    {
        QTemporaryDir profile;
        const QString picture = profile.filePath("out.png");
        const Run run = runBrindle({"--profile", profile.path(), "--screenshot", picture});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));

        const QImage image(picture);
        QVERIFY(!image.isNull());
        QVERIFY2(distinctColours(image) > 50, "the picture is blank");

        SQLite::Database db(profile.filePath("brindlebrowser.db").toStdString(), SQLite::OPEN_READONLY);
        QCOMPARE(db.execAndGet("PRAGMA user_version").getInt(), brindle::LocalDb::kSchemaVersion);
        QCOMPARE(db.execAndGet("SELECT COUNT(*) FROM favorites").getInt(), 2);
    }

    void unopenableDatabaseLeavesTheGateWithItsError()
    {
        QTemporaryDir profile;
        QVERIFY(QDir().mkpath(profile.filePath("brindlebrowser.db")));
        const QString picture = profile.filePath("gate.png");
        const Run run = runBrindle({"--profile", profile.path(), "--screenshot", picture, "--print-ready"});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QVERIFY(run.out.contains("brindle: ready error"));

        const QImage image(picture);
        QVERIFY(!image.isNull());
        QCOMPARE(image.pixelColor(5, 5), QColor("#F7F5FA"));
        const QRect centre(image.width() / 4, image.height() / 2 - 30, image.width() / 2, 60);
        QVERIFY2(darkPixels(image, centre) > 100, "no error text in the middle of the gate");
        QCOMPARE(darkPixels(image, QRect(0, 0, image.width(), image.height())), darkPixels(image, centre));
    }

    void printsHowLongTheStartUpPageTook()
    {
        brindle::test::LocalHttpServer server([](httplib::Server& routes) {
            routes.Get("/start", [](const httplib::Request&, httplib::Response& response) {
                response.set_content("<title>Start</title>", "text/html");
            });
        });
        QTemporaryDir profile;
        const QString loaded = firstLineStarting(
            {"--profile", profile.path(), "--print-ready", server.url("/start").toString()}, "brindle: page");
        static const QRegularExpression kLoaded("^brindle: page loaded \\d+\\.\\d$");
        QVERIFY2(kLoaded.match(loaded).hasMatch(), qPrintable(loaded));

        QTemporaryDir other;
        const QString failed =
            firstLineStarting({"--profile", other.path(), "--print-ready", "http://127.0.0.1:1/"}, "brindle: page");
        QVERIFY2(failed.startsWith("brindle: page error"), qPrintable(failed));
    }

    void terminationSignalEndsTheProgramNormally()
    {
        QTemporaryDir profile;
        QProcess process;
        QVERIFY(
            !firstLineStarting({"--profile", profile.path(), "--print-ready"}, "brindle: ready", process).isEmpty());
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
    }

    void optionsAreChecked()
    {
        Run run = runBrindle({"--no-such-option"});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains("no-such-option"), qPrintable(run.err));

        run = runBrindle({"--help"});
        QCOMPARE(run.exitCode, 0);
        for (const char* option : {"--profile", "--service-base", "--screenshot", "--help"}) {
            QVERIFY2(run.out.contains(option), option);
        }
    }
};

QTEST_GUILESS_MAIN(TestStartupProcess)
#include "test_startup_process.moc"

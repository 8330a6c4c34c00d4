// Plays the browser inside the updater's test archives. behaviour.txt beside it decides what it
// does when started: "ready" writes the ready file it was given, "crash" ends at once, "hang"
// never gets ready. Every start is appended to the file that STAND_IN_LOG names, as
// "<version.txt> <pid> <ready file or ->", so a test can see which installation was started how.
// With --hold it is instead a process to wait for, living until its standard input closes.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QThread>

#include <cstdio>

namespace {

// Long enough for any test to kill it, short enough that a missed kill does not linger.
constexpr unsigned long kHangSeconds = 120;

QString contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

QString argumentAfter(const QStringList& arguments, const QString& option)
{
    const qsizetype at = arguments.indexOf(option);
    return at > 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : QString();
}

void logStart(const QString& version, const QString& readyFile, const QString& profile)
{
    QFile log(qEnvironmentVariable("STAND_IN_LOG"));
    if (log.open(QIODevice::Append)) {
        log.write(QStringLiteral("%1 %2 %3 %4\n")
                      .arg(version)
                      .arg(QCoreApplication::applicationPid())
                      .arg(readyFile.isEmpty() ? QStringLiteral("-") : readyFile)
                      .arg(profile.isEmpty() ? QStringLiteral("-") : profile)
                      .toUtf8());
    }
}

} // namespace

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.contains(QStringLiteral("--hold"))) {
        QFile input;
        input.open(stdin, QIODevice::ReadOnly);
        input.readAll();
        return 0;
    }

    const QDir here(QCoreApplication::applicationDirPath());
    const QString readyFile = argumentAfter(arguments, QStringLiteral("--ready-file"));
    logStart(contentOf(here.filePath(QStringLiteral("version.txt"))), readyFile,
             argumentAfter(arguments, QStringLiteral("--profile")));

    const QString behaviour = contentOf(here.filePath(QStringLiteral("behaviour.txt")));
    if (behaviour == QStringLiteral("crash")) {
        return 3;
    }
    if (behaviour == QStringLiteral("hang")) {
        QThread::sleep(kHangSeconds);
        return 0;
    }
    if (!readyFile.isEmpty()) {
        QSaveFile ready(readyFile);
        if (!ready.open(QIODevice::WriteOnly) ||
            ready.write(QByteArray::number(QCoreApplication::applicationPid())) < 0 || !ready.commit()) {
            return 1;
        }
    }
    return 0;
}

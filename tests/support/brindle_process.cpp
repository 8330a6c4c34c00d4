#include "brindle_process.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcessEnvironment>

namespace brindle::test {

void startBrindle(QProcess& process, const QStringList& arguments, const QMap<QString, QString>& environment)
{
    const QString binary = QDir(qEnvironmentVariable("BRINDLE_TEST_BINARY_DIR")).filePath("brindle");
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    variables.insert("QT_QPA_PLATFORM", "offscreen");
    variables.insert("QTWEBENGINE_DISABLE_SANDBOX", "1");
    for (auto it = environment.cbegin(); it != environment.cend(); ++it) {
        variables.insert(it.key(), it.value());
    }
    process.setProcessEnvironment(variables);
    process.start(binary, arguments);
}

QString waitForLine(QProcess& process, const QString& prefix, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        while (process.canReadLine()) {
            const QString line = QString::fromLocal8Bit(process.readLine()).trimmed();
            if (line.startsWith(prefix)) {
                return line;
            }
        }
        if (process.state() == QProcess::NotRunning) {
            return {};
        }
        process.waitForReadyRead(int(deadline.remainingTime()));
    }
    return {};
}

void endBrindle(QProcess& process)
{
    process.terminate();
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
    }
}

} // namespace brindle::test

#pragma once

#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace brindle::test {

// The built brindle executable, started as a user or a script would start it (offscreen, the
// web engine's sandbox off as under the test runner); `environment` adds or overrides variables.
void startBrindle(QProcess& process, const QStringList& arguments, const QMap<QString, QString>& environment = {});

// Reads the program's standard output until a line that starts with `prefix`; that line, or
// empty when the program ended or `timeoutMs` passed first.
QString waitForLine(QProcess& process, const QString& prefix, int timeoutMs = 120000);

// Asks the program to end (SIGTERM) and waits; kills it if it does not.
void endBrindle(QProcess& process);

} // namespace brindle::test

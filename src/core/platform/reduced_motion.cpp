#include "reduced_motion.h"

#include <QByteArray>
#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#endif

namespace brindle {

bool systemPrefersReducedMotion()
{
    bool overridden = false;
    const int forced = qEnvironmentVariableIntValue("BRINDLE_REDUCE_MOTION", &overridden);
    if (overridden) {
        return forced != 0;
    }
#ifdef Q_OS_WIN
    BOOL animations = TRUE;
    if (SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &animations, 0)) {
        return animations == FALSE;
    }
    return false;
#else
    // GTK desktops keep the choice in settings.ini (gtk-enable-animations); read it without
    // starting a process so the check costs nothing at start-up. Read afresh every time: a
    // settings cache would miss a change that keeps the file's size within the same second.
    QFile file(reducedMotionSettingsFile());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return false;
    }
    static const QRegularExpression entry(QStringLiteral("^\\s*gtk-enable-animations\\s*=\\s*(\\S+)\\s*$"),
                                          QRegularExpression::MultilineOption);
    const QString value = entry.match(QString::fromUtf8(file.readAll())).captured(1);
    return value == QLatin1String("0") || value.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0;
#endif
}

QString reducedMotionSettingsFile()
{
#ifdef Q_OS_WIN
    return {};
#else
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath(QStringLiteral("gtk-3.0/settings.ini"));
#endif
}

} // namespace brindle

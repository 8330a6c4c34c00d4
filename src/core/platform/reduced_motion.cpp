#include "reduced_motion.h"

#include <QByteArray>
#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <QDir>
#include <QSettings>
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
    // starting a process so the check costs nothing at start-up.
    QSettings gtk(reducedMotionSettingsFile(), QSettings::IniFormat);
    const QString value = gtk.value(QStringLiteral("Settings/gtk-enable-animations"), QStringLiteral("true")).toString();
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

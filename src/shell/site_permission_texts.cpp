/*
 * Maps a feature key to the two things QML shows for it, a text key and an icon name. Both lookups
 * are stateless chains of exact, case-sensitive comparisons that end in a fallback, so an unknown
 * or empty key still gets an answer. The chains are independent of each other: a new feature key
 * has to be added to both, or one of them gives its fallback.
 */
#include "site_permission_texts.h"

namespace brindle {

QString SitePermissionTexts::featureTextKey(const QString& feature)
{
    if (feature == QLatin1String("notifications")) {
        return QStringLiteral("permissionNotifications");
    }
    if (feature == QLatin1String("geolocation")) {
        return QStringLiteral("permissionLocation");
    }
    if (feature == QLatin1String("camera")) {
        return QStringLiteral("permissionCamera");
    }
    if (feature == QLatin1String("microphone")) {
        return QStringLiteral("permissionMicrophone");
    }
    if (feature == QLatin1String("camera_microphone")) {
        return QStringLiteral("permissionCameraMicrophone");
    }
    if (feature == QLatin1String("screen")) {
        return QStringLiteral("permissionScreen");
    }
    if (feature == QLatin1String("screen_audio")) {
        return QStringLiteral("permissionScreenAudio");
    }
    return QStringLiteral("permissionOther");
}

QString SitePermissionTexts::featureIcon(const QString& feature)
{
    if (feature == QLatin1String("notifications")) {
        return QStringLiteral("notifications");
    }
    if (feature == QLatin1String("geolocation")) {
        return QStringLiteral("location_on");
    }
    // The combined request shares the camera's icon, so only its text key tells it from a plain
    // camera request.
    if (feature == QLatin1String("camera") || feature == QLatin1String("camera_microphone")) {
        return QStringLiteral("videocam");
    }
    if (feature == QLatin1String("microphone")) {
        return QStringLiteral("mic");
    }
    if (feature == QLatin1String("screen") || feature == QLatin1String("screen_audio")) {
        return QStringLiteral("screen_share");
    }
    return QStringLiteral("tune");
}

} // namespace brindle

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

namespace brindle {

// The features a page can ask the user for, as the web view's requests name them.
enum class SiteFeature {
    Notifications,
    Geolocation,
    Camera,
    Microphone,
    CameraAndMicrophone,
    Screen,
    ScreenWithAudio,
};

// The key a feature is remembered and shown by ("notifications", "camera", ...), stable
// across versions because the database keeps it.
QString featureKey(SiteFeature feature);
std::optional<SiteFeature> featureFromKey(const QString& key);
// From the name of the web view's Feature value ("Notifications", "MediaVideoCapture", ...);
// none for a name this browser does not know.
std::optional<SiteFeature> featureFromEngineName(const QByteArray& name);
QByteArray engineName(SiteFeature feature);

// The site that asks, as it is remembered: scheme, host and port of the origin the engine
// names, nothing of a path or of user info, so that every page of the site shares one answer.
QString originKey(const QUrl& securityOrigin);

struct PermissionQuestion {
    QString origin; // an originKey()
    SiteFeature feature = SiteFeature::Notifications;
    bool operator==(const PermissionQuestion&) const = default;
};

// The remembered answer of a site for a feature (true: allowed); none when the user chose
// not to remember one.
using RememberedPermission = std::function<std::optional<bool>(const QString& origin, const QString& featureKey)>;

enum class PermissionStep {
    Grant, // remembered as allowed: answered at once, nothing shown
    Deny,  // remembered as blocked
    Ask,   // shown now: no other question of the page waits
    Queue, // shown once the questions before it are answered
    Join,  // the same site already waits for the same feature: one answer serves both
};

// What becomes of a page's request while `pending` (oldest first, the first one shown) wait
// for the user.
PermissionStep decidePermission(const PermissionQuestion& question, const RememberedPermission& remembered,
                                const QList<PermissionQuestion>& pending);

} // namespace brindle

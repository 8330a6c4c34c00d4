#include "permission_decisions.h"

#include <array>

namespace brindle {
namespace {

struct FeatureNames {
    SiteFeature feature;
    const char* key;
    const char* engine;
};

// The web view's Feature names (QtWebEngine 6.4); MouseLock never reaches a QML view.
constexpr std::array<FeatureNames, 7> kFeatures{{
    {SiteFeature::Notifications, "notifications", "Notifications"},
    {SiteFeature::Geolocation, "geolocation", "Geolocation"},
    {SiteFeature::Camera, "camera", "MediaVideoCapture"},
    {SiteFeature::Microphone, "microphone", "MediaAudioCapture"},
    {SiteFeature::CameraAndMicrophone, "camera_microphone", "MediaAudioVideoCapture"},
    {SiteFeature::Screen, "screen", "DesktopVideoCapture"},
    {SiteFeature::ScreenWithAudio, "screen_audio", "DesktopAudioVideoCapture"},
}};

const FeatureNames& namesOf(SiteFeature feature)
{
    for (const FeatureNames& names : kFeatures) {
        if (names.feature == feature) {
            return names;
        }
    }
    return kFeatures.front();
}

} // namespace

QString featureKey(SiteFeature feature) { return QString::fromLatin1(namesOf(feature).key); }

QByteArray engineName(SiteFeature feature) { return QByteArray(namesOf(feature).engine); }

std::optional<SiteFeature> featureFromKey(const QString& key)
{
    for (const FeatureNames& names : kFeatures) {
        if (key == QLatin1String(names.key)) {
            return names.feature;
        }
    }
    return std::nullopt;
}

std::optional<SiteFeature> featureFromEngineName(const QByteArray& name)
{
    for (const FeatureNames& names : kFeatures) {
        if (name == names.engine) {
            return names.feature;
        }
    }
    return std::nullopt;
}

QString originKey(const QUrl& securityOrigin)
{
    return securityOrigin
        .adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment |
                  QUrl::NormalizePathSegments)
        .toString(QUrl::FullyEncoded);
}

PermissionStep decidePermission(const PermissionQuestion& question, const RememberedPermission& remembered,
                                const QList<PermissionQuestion>& pending)
{
    if (const std::optional<bool> answer =
            remembered ? remembered(question.origin, featureKey(question.feature)) : std::nullopt) {
        return *answer ? PermissionStep::Grant : PermissionStep::Deny;
    }
    if (pending.contains(question)) {
        return PermissionStep::Join;
    }
    return pending.isEmpty() ? PermissionStep::Ask : PermissionStep::Queue;
}

} // namespace brindle

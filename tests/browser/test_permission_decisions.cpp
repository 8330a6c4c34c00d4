/*
 * Checks the rules that decide what happens to a site's request for a feature, and the names and
 * keys those rules depend on. A request is weighed against the remembered answers and the list of
 * pending questions, and the result is to grant, deny, ask, queue or join. The answers come from a
 * plain function here, so no database or page is needed. The other tests cover the translation
 * between engine names, features and database keys, and the reduction of an address to its site.
 */
#include "browser/permission_decisions.h"

#include <QtTest>

using namespace brindle;

namespace {

constexpr char kSite[] = "https://maps.example";
constexpr char kOther[] = "https://chat.example";

// The remembered answers of these tests: the map site may know the location, the chat site
// may not send notifications.
std::optional<bool> remembered(const QString& origin, const QString& feature)
{
    // Three results are possible: allowed, blocked, and no value for a pair that has no answer
    // yet. Both origin and feature have to match.
    if (origin == QLatin1String(kSite) && feature == QLatin1String("geolocation")) {
        return true;
    }
    if (origin == QLatin1String(kOther) && feature == QLatin1String("notifications")) {
        return false;
    }
    return std::nullopt;
}

} // namespace

// Makes the enums known to QVariant, which carries the cells of a test table. The macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(PermissionStep)
Q_DECLARE_METATYPE(SiteFeature)

class TestPermissionDecisions : public QObject {
    Q_OBJECT

private slots:
    // The rows pin down the order of the checks: a remembered answer comes first, then a pending
    // question for the same site and feature, then any other pending question, and only with
    // nothing left is the request asked.
    void decision_data()
    {
        QTest::addColumn<QString>("origin");
        QTest::addColumn<SiteFeature>("feature");
        QTest::addColumn<QList<PermissionQuestion>>("pending");
        QTest::addColumn<PermissionStep>("step");
        using F = SiteFeature;
        using S = PermissionStep;
        const PermissionQuestion siteCamera{kSite, F::Camera};
        const PermissionQuestion otherLocation{kOther, F::Geolocation};

        QTest::newRow("nothing remembered, nothing waits")
            << kSite << F::Notifications << QList<PermissionQuestion>{} << S::Ask;
        QTest::newRow("remembered as allowed") << kSite << F::Geolocation << QList<PermissionQuestion>{} << S::Grant;
        QTest::newRow("remembered as blocked") << kOther << F::Notifications << QList<PermissionQuestion>{} << S::Deny;
        // A remembered answer needs no turn: it is granted although another site's question is
        // open.
        QTest::newRow("remembered, while others wait")
            << kSite << F::Geolocation << QList<PermissionQuestion>{otherLocation} << S::Grant;
        QTest::newRow("an answer is per site") << kOther << F::Geolocation << QList<PermissionQuestion>{} << S::Ask;
        QTest::newRow("an answer is per feature") << kSite << F::Microphone << QList<PermissionQuestion>{} << S::Ask;
        QTest::newRow("another waits: in turn")
            << kSite << F::Notifications << QList<PermissionQuestion>{otherLocation} << S::Queue;
        // Sharing a site is not enough to share an answer. The microphone waits behind the
        // camera's question.
        QTest::newRow("same site, other feature: in turn")
            << kSite << F::Microphone << QList<PermissionQuestion>{siteCamera} << S::Queue;
        QTest::newRow("same site and feature shown: one answer")
            << kSite << F::Camera << QList<PermissionQuestion>{siteCamera} << S::Join;
        // The match is second in the list, behind another site's question. Looking at the front
        // alone would give Queue and later ask the user the same thing twice.
        QTest::newRow("same site and feature queued: one answer")
            << kSite << F::Camera << QList<PermissionQuestion>{otherLocation, siteCamera} << S::Join;
    }

    void decision()
    {
        QFETCH(QString, origin);
        QFETCH(SiteFeature, feature);
        QFETCH(QList<PermissionQuestion>, pending);
        QFETCH(PermissionStep, step);
        QCOMPARE(decidePermission({origin, feature}, remembered, pending), step);
    }

    // Without a store every request is asked.
    void noStoreAsks() { QCOMPARE(decidePermission({kSite, SiteFeature::Geolocation}, {}, {}), PermissionStep::Ask); }

    // The web view's names of its Feature values, and the keys the database keeps.
    void featureNames_data()
    {
        QTest::addColumn<QByteArray>("engine");
        QTest::addColumn<QString>("key");
        QTest::newRow("notifications") << QByteArray("Notifications") << "notifications";
        QTest::newRow("location") << QByteArray("Geolocation") << "geolocation";
        QTest::newRow("camera") << QByteArray("MediaVideoCapture") << "camera";
        QTest::newRow("microphone") << QByteArray("MediaAudioCapture") << "microphone";
        // A request for both devices has a key of its own, apart from those for the camera and the
        // microphone.
        QTest::newRow("both") << QByteArray("MediaAudioVideoCapture") << "camera_microphone";
        QTest::newRow("screen") << QByteArray("DesktopVideoCapture") << "screen";
        QTest::newRow("screen and sound") << QByteArray("DesktopAudioVideoCapture") << "screen_audio";
    }

    void featureNames()
    {
        QFETCH(QByteArray, engine);
        QFETCH(QString, key);
        const std::optional<SiteFeature> feature = featureFromEngineName(engine);
        // Has to come before the value is used: on failure QVERIFY leaves the function, so an
        // empty optional is not dereferenced below.
        QVERIFY(feature);
        // From the engine's name to the feature, then to the key and back from both. A name or key
        // changed on one side alone breaks the round trip.
        QCOMPARE(featureKey(*feature), key);
        QCOMPARE(engineName(*feature), engine);
        QCOMPARE(featureFromKey(key), feature);
    }

    void unknownFeatureHasNoName()
    {
        QCOMPARE(featureFromEngineName("MouseLock"), std::nullopt);
        // Keys are matched by case: "Notifications" is the engine's name, while the key is
        // "notifications".
        QCOMPARE(featureFromKey(QStringLiteral("Notifications")), std::nullopt);
    }

    // Every page of a site shares the site's answer.
    void originKeys_data()
    {
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QString>("key");
        QTest::newRow("bare origin") << "https://maps.example"
                                     << "https://maps.example";
        QTest::newRow("with a slash") << "https://maps.example/"
                                      << "https://maps.example";
        QTest::newRow("path and query dropped") << "https://maps.example/a/b?q=1#x"
                                                << "https://maps.example";
        // The same site with and without a login has to share one answer, and the password must
        // not end up in the key.
        QTest::newRow("user info dropped") << "https://ada:pw@maps.example/"
                                           << "https://maps.example";
        // Another port is another origin, so it has to stay part of the key.
        QTest::newRow("port kept") << "http://127.0.0.1:8080/"
                                   << "http://127.0.0.1:8080";
        QTest::newRow("host in lower case") << "https://MAPS.example"
                                            << "https://maps.example";
    }

    void originKeys()
    {
        QFETCH(QString, origin);
        QFETCH(QString, key);
        QCOMPARE(originKey(QUrl(origin)), key);
    }
};

QTEST_GUILESS_MAIN(TestPermissionDecisions)

#include "test_permission_decisions.moc"

// The page host's part for sites' feature requests, on a real database: requests wait in turn,
// one answer serves every request of the same site and feature, remembered answers come at once,
// and whatever waits is refused when the page goes.
#include "browser/page_host_permissions.h"
#include "core/browsing_tables.h"
#include "providers/site_permissions_controller.h"
#include "support/temp_profile.h"

#include <QSignalSpy>
#include <QtTest>

using namespace brindle;

namespace {

// Two sites with different hosts, so that an answer meant for one can be told from an answer given
// to the other.
const QUrl kMaps(QStringLiteral("https://maps.example"));
const QUrl kChat(QStringLiteral("https://chat.example"));

// The answers the web view was given, as "origin feature yes|no" in order.
QStringList answers(const QSignalSpy& spy)
{
    // The spy keeps one argument list per emission: the address, the engine's feature name as
    // bytes, and the yes or no. Joined into lines of text, the number, the order and the content
    // of the answers are checked in one comparison.
    QStringList lines;
    for (const QList<QVariant>& answer : spy) {
        lines << QStringLiteral("%1 %2 %3")
                     .arg(answer.at(0).toUrl().toString(), QString::fromLatin1(answer.at(1).toByteArray()),
                          answer.at(2).toBool() ? QStringLiteral("yes") : QStringLiteral("no"));
    }
    return lines;
}

} // namespace

// Runs against a profile of its own for each test. PagePermissions looks up and stores answers
// through the SitePermissionsController, which works on the database tables of that profile, so
// the three are built in that order and taken down in reverse.
class TestPagePermissions : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempProfile> m_profile;
    std::unique_ptr<SitePermissionsController> m_remembered;
    std::unique_ptr<PagePermissions> m_permissions;

private slots:
    // The database has to be open before BrowsingTables::profile() is handed to the controller,
    // and the controller has to exist before its plain pointer goes to PagePermissions.
    void init()
    {
        m_profile = std::make_unique<test::TempProfile>();
        m_profile->openDb();
        m_remembered = std::make_unique<SitePermissionsController>(BrowsingTables::profile());
        m_permissions = std::make_unique<PagePermissions>(m_remembered.get());
    }

    // Users go before what they use. Left to the assignments in the next init(), the old profile
    // would be replaced while the old controller and permissions were still alive.
    void cleanup()
    {
        m_permissions.reset();
        m_remembered.reset();
        m_profile.reset();
    }

    void requestsWaitInTurnAndShareAnAnswer()
    {
        QSignalSpy answered(m_permissions.get(), &PagePermissions::answered);
        m_permissions->handleRequest(kChat, "Notifications");
        m_permissions->handleRequest(kMaps, "Geolocation");
        m_permissions->handleRequest(kChat, "Notifications");
        QVERIFY(m_permissions->asking());
        QCOMPARE(m_permissions->host(), QStringLiteral("chat.example"));
        QCOMPARE(m_permissions->feature(), QStringLiteral("notifications"));
        // Counts questions behind the one shown, not requests: three requests came in, but the
        // third joined the first, so only the map site's question is waiting.
        QCOMPARE(m_permissions->waiting(), 1);
        QVERIFY(answered.isEmpty());

        // The first flag is the answer, the second whether to remember it. This refusal is for now
        // only, which the lookup for the chat site at the end confirms.
        m_permissions->answer(false, false);
        // One answer gives two emissions, one for each request that shared the question. The map
        // site's request came between them and is still unanswered; its question now moves up.
        QCOMPARE(answers(answered),
                 QStringList({"https://chat.example Notifications no", "https://chat.example Notifications no"}));
        QCOMPARE(m_permissions->host(), QStringLiteral("maps.example"));
        QCOMPARE(m_permissions->feature(), QStringLiteral("geolocation"));
        QCOMPARE(m_permissions->waiting(), 0);

        m_permissions->answer(true, true);
        QCOMPARE(answers(answered).mid(2), QStringList({"https://maps.example Geolocation yes"}));
        QVERIFY(!m_permissions->asking());
        // The row is found under the bare origin and the lower-case key, not under the engine's
        // name "Geolocation".
        QCOMPARE(BrowsingTables::profile().sitePermission(QStringLiteral("https://maps.example"),
                                                          QStringLiteral("geolocation")),
                 std::optional<bool>(true));
        // No value means nothing is remembered, which differs from a stored false: that would be a
        // lasting block.
        QCOMPARE(BrowsingTables::profile().sitePermission(QStringLiteral("https://chat.example"),
                                                          QStringLiteral("notifications")),
                 std::nullopt);
        QCOMPARE(m_remembered->state().size(), 1);
    }

    // A remembered answer is given at once, for every page of the site, without a question.
    void rememberedAnswerComesAtOnce_data()
    {
        QTest::addColumn<bool>("allowed");
        QTest::newRow("allowed") << true;
        QTest::newRow("blocked") << false;
    }

    // The answer is written straight to the table after init() has built the controller, so a list
    // read once at construction would miss it.
    void rememberedAnswerComesAtOnce()
    {
        QFETCH(bool, allowed);
        BrowsingTables::profile().rememberSitePermission(QStringLiteral("https://maps.example"),
                                                         QStringLiteral("camera"), allowed);
        QSignalSpy answered(m_permissions.get(), &PagePermissions::answered);
        QSignalSpy asked(m_permissions.get(), &PagePermissions::questionChanged);
        // The row is stored for the origin, while the request comes from a page with a path and a
        // query. The lookup has to reduce the address, yet the answer carries the address as it
        // was asked.
        m_permissions->handleRequest(QUrl(QStringLiteral("https://maps.example/route?to=x")), "MediaVideoCapture");
        QCOMPARE(answers(answered), QStringList({QStringLiteral("https://maps.example/route?to=x MediaVideoCapture ") +
                                                 (allowed ? "yes" : "no")}));
        // Not even a brief question may appear: the signal must stay silent, not merely end with
        // nothing asked.
        QVERIFY(asked.isEmpty());
        // Another feature of the same site is still asked.
        m_permissions->handleRequest(kMaps, "MediaAudioCapture");
        QVERIFY(m_permissions->asking());
    }

    // Both the question shown and the one queued behind it are refused, in the order they came.
    // The table stays empty, so leaving a page does not turn into a remembered block.
    void leavingRefusesEveryWaitingRequest()
    {
        QSignalSpy answered(m_permissions.get(), &PagePermissions::answered);
        m_permissions->handleRequest(kChat, "Notifications");
        m_permissions->handleRequest(kMaps, "DesktopVideoCapture");
        m_permissions->refuseAll();
        QCOMPARE(answers(answered),
                 QStringList({"https://chat.example Notifications no", "https://maps.example DesktopVideoCapture no"}));
        QVERIFY(!m_permissions->asking());
        QVERIFY(BrowsingTables::profile().listSitePermissions().isEmpty());
        // Nothing is left to answer.
        m_permissions->answer(true, true);
        QCOMPARE(answered.size(), 2);
    }

    // The engine keeps its answers on notifications and the location for the run: one changed
    // in the settings is passed on at once. The others it asks for each time.
    void changedAnswerReachesTheEngine_data()
    {
        QTest::addColumn<QString>("feature");
        QTest::addColumn<QStringList>("passedOn");
        // The settings' key goes in and the engine's own name comes out, so the key is translated
        // back before it is passed on.
        QTest::newRow("notifications") << "notifications" << QStringList{"https://chat.example Notifications yes"};
        QTest::newRow("location") << "geolocation" << QStringList{"https://chat.example Geolocation yes"};
        QTest::newRow("camera") << "camera" << QStringList{};
    }

    void changedAnswerReachesTheEngine()
    {
        QFETCH(QString, feature);
        QFETCH(QStringList, passedOn);
        QSignalSpy answered(m_permissions.get(), &PagePermissions::answered);
        // No page has asked for anything here: the change in the controller alone has to set off
        // the answer. For the camera the expected list is empty.
        m_remembered->remember(QStringLiteral("https://chat.example"), feature, true);
        QCOMPARE(answers(answered), passedOn);
    }

    void unknownFeatureIsRefused()
    {
        QSignalSpy answered(m_permissions.get(), &PagePermissions::answered);
        // A name without a known feature cannot be shown or stored, so it is refused on the spot,
        // under the name it came with, and opens no question.
        m_permissions->handleRequest(kChat, "MouseLock");
        QCOMPARE(answers(answered), QStringList({"https://chat.example MouseLock no"}));
        QVERIFY(!m_permissions->asking());
    }
};

QTEST_GUILESS_MAIN(TestPagePermissions)

#include "test_page_permissions.moc"

// The wallpaper values QML binds to, on a real service, database and loopback endpoint: the
// current wallpaper follows the selection and the half hour, the catalogue keeps its entries
// while it refreshes, and a return to the foreground is told apart from the first activation.
#include "core/clock.h"
#include "providers/text_setting_controller.h"
#include "providers/wallpaper_controllers.h"
#include "support/temp_profile.h"
#include "support/wallpaper_endpoint.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QtTest>

using namespace brindle;

namespace {

constexpr int kTimeoutMs = 10000;
// Midnight UTC of a day whose number of half hours since the epoch is a multiple of 3.
constexpr qint64 kCycleStart = 1800000LL * 3 * 300000;

const QByteArray kThreeWallpapers = R"({"wallpapers": [
    {"id": "sky", "url": "/w/sky.png"}, {"id": "sea", "url": "/w/sea.png"}, {"id": "moon", "url": "/w/moon.png"}]})";

QString pictureOf(const QString& id)
{
    return QUrl::fromLocalFile(WallpaperService::wallpaperFolder() + "/" + id + ".png").toString();
}

QStringList idsOf(const QVariantList& entries)
{
    QStringList ids;
    for (const QVariant& entry : entries) {
        ids << entry.toMap().value("id").toString();
    }
    return ids;
}

} // namespace

class TestWallpaperControllers : public QObject {
    Q_OBJECT

    test::TempProfile* m_profile = nullptr;
    test::WallpaperEndpoint* m_endpoint = nullptr;

private slots:
    void init()
    {
        m_profile = new test::TempProfile;
        m_profile->openDb();
        m_endpoint = new test::WallpaperEndpoint;
        m_endpoint->setManifest(kThreeWallpapers);
        for (const char* id : {"sky", "sea", "moon"}) {
            m_endpoint->setPicture(QStringLiteral("/w/%1.png").arg(id), QByteArray("picture of ") + id);
        }
    }

    void cleanup()
    {
        Clock::reset();
        delete m_endpoint;
        delete m_profile;
    }

    // One sync for the start (the stored selection arrives in the same turn), one per change.
    void currentFollowsTheSelection()
    {
        Clock::set([] { return kCycleStart + 1800000; });
        WallpaperService service(m_endpoint->base());
        WallpaperSelectionController selection;
        CurrentWallpaperController current(&service, &selection);
        QVERIFY(current.loading());
        QCOMPARE(current.entryMap(), QVariantMap());

        QTRY_VERIFY_WITH_TIMEOUT(!current.loading(), kTimeoutMs);
        QVERIFY(!current.failed());
        QCOMPARE(current.entryMap(), (QVariantMap{{"id", "sea"}, {"picture", pictureOf("sea")}}));
        QCOMPARE(m_endpoint->manifestHits(), 1);

        selection.set("moon");
        QTRY_COMPARE_WITH_TIMEOUT(current.entryMap().value("id").toString(), QString("moon"), kTimeoutMs);
        QCOMPARE(m_endpoint->manifestHits(), 2);
    }

    // The automatic choice moves on at the half hour by itself, without another sync. The clock
    // stands a second before the half hour while the sync runs, then goes on in real time.
    void automaticChoiceMovesOnAtTheHalfHour()
    {
        auto running = std::make_shared<QElapsedTimer>();
        Clock::set([running] { return kCycleStart + 1800000 - 1000 + (running->isValid() ? running->elapsed() : 0); });
        WallpaperService service(m_endpoint->base());
        WallpaperSelectionController selection;
        CurrentWallpaperController current(&service, &selection);
        QTRY_VERIFY_WITH_TIMEOUT(!current.loading(), kTimeoutMs);
        QCOMPARE(current.entry()->id, QString("sky"));
        running->start();

        QTRY_COMPARE_WITH_TIMEOUT(current.entry()->id, QString("sea"), kTimeoutMs);
        QVERIFY(Clock::nowMs() >= kCycleStart + 1800000);
        QCOMPARE(m_endpoint->manifestHits(), 1);
    }

    void catalogueKeepsItsEntriesWhileItRefreshes()
    {
        WallpaperService service(m_endpoint->base());
        WallpaperCatalogController catalogue(&service);
        QTRY_VERIFY_WITH_TIMEOUT(!catalogue.loading(), kTimeoutMs);
        QCOMPARE(idsOf(catalogue.entriesList()), (QStringList{"sky", "sea", "moon"}));
        QCOMPARE(catalogue.entriesList().first().toMap().value("picture").toString(), pictureOf("sky"));
        QCOMPARE(catalogue.endpointHost(), QString("127.0.0.1"));

        m_endpoint->setManifest(R"({"wallpapers": [{"id": "sun", "url": "/w/sun.png"}]})");
        QSignalSpy changed(&catalogue, &WallpaperValue::changed);
        catalogue.refresh();
        catalogue.refresh();
        QVERIFY(!catalogue.loading());
        QCOMPARE(catalogue.entries().size(), 3);
        QVERIFY(changed.wait(kTimeoutMs));
        QCOMPARE(idsOf(catalogue.entriesList()), QStringList{"sun"});
        QCOMPARE(m_endpoint->manifestHits(), 2);
    }

    void resumeFollowsATimeAway()
    {
        WallpaperLifecycle lifecycle;
        QSignalSpy resumed(&lifecycle, &WallpaperLifecycle::resumed);
        emit qGuiApp->applicationStateChanged(Qt::ApplicationActive); // the window's first activation
        QCOMPARE(resumed.size(), 0);
        emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
        QCOMPARE(resumed.size(), 0);
        emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
        QCOMPARE(resumed.size(), 1);
        emit qGuiApp->applicationStateChanged(Qt::ApplicationHidden);
        emit qGuiApp->applicationStateChanged(Qt::ApplicationSuspended);
        emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
        QCOMPARE(resumed.size(), 2);
    }
};

QTEST_MAIN(TestWallpaperControllers)
#include "test_wallpaper_controllers.moc"

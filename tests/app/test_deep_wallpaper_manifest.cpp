// The whole browser started against a service whose wallpaper manifest is nested 100,000 levels
// deep (200 KB): such a manifest once overflowed the stack at every start. The browser starts,
// both wallpaper values settle, and they show the wallpapers that ship with the program.
#include "core/service_endpoint.h"
#include "running_browser.h"
#include "support/temp_profile.h"
#include "support/wallpaper_endpoint.h"

#include <QQmlEngineExtensionPlugin>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(BrindlePlugin)

using namespace brindle;
using test::kTimeoutMs;

class TestDeepWallpaperManifest : public QObject {
    Q_OBJECT

private slots:
    void browserStartsOnTheBundledWallpapers()
    {
        test::WallpaperEndpoint endpoint;
        endpoint.setManifest("{\"wallpapers\": " + QByteArray(100'000, '[') + QByteArray(100'000, ']') + "}");
        ServiceEndpoint::setBase(endpoint.base());
        test::TempProfile profile;
        test::RunningBrowser app;
        QVERIFY(app.window);
        QVERIFY(app.shellComplete());

        CurrentWallpaperController* current = app.container.currentWallpaper();
        WallpaperCatalogController* catalogue = app.container.wallpaperCatalog();
        QTRY_VERIFY_WITH_TIMEOUT(!current->loading() && !catalogue->loading(), kTimeoutMs);
        QVERIFY(endpoint.manifestHits() >= 2);
        QVERIFY(!current->failed() && !catalogue->failed());
        QVERIFY2(current->entryMap().value("picture").toString().startsWith("qrc:/assets/wallpapers/"),
                 qPrintable(current->entryMap().value("picture").toString()));
        QStringList ids;
        for (const QVariant& entry : catalogue->entriesList()) {
            ids << entry.toMap().value("id").toString();
        }
        QCOMPARE(ids, (QStringList{"dawn", "tide", "aurora", "dunes", "dusk"}));
    }
};

int main(int argc, char** argv) { return test::runBrowserTest<TestDeepWallpaperManifest>(argc, argv); }

#include "test_deep_wallpaper_manifest.moc"

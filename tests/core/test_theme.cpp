#include "core/layout_rules.h"
#include "core/local_db.h"
#include "core/theme/app_theme.h"
#include "core/theme/desktop_colors.h"
#include "core/theme/mesh_gradient.h"
#include "core/theme/pell_theme.h"
#include "providers/theme_controller.h"
#include "providers/theme_mode_controller.h"
#include "support/temp_profile.h"

#include <QSignalSpy>
#include <QtTest>
#include <cmath>

using namespace brindle;

class TestTheme : public QObject {
    Q_OBJECT

private slots:
    void desktopChromeFrom640_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("desktop");
        QTest::newRow("639.9") << 639.9 << false;
        QTest::newRow("640") << 640.0 << true;
        QTest::newRow("1920") << 1920.0 << true;
        QTest::newRow("NaN") << std::nan("") << false;
    }

    void desktopChromeFrom640()
    {
        QFETCH(double, width);
        QFETCH(bool, desktop);
        QCOMPARE(isDesktopChrome(width), desktop);
    }

    void oemSafeWeight_data()
    {
        QTest::addColumn<int>("weight"); // -1: no weight
        QTest::addColumn<int>("expected");
        QTest::newRow("none") << -1 << 400;
        QTest::newRow("100") << 100 << 100;
        QTest::newRow("600") << 600 << 600;
        QTest::newRow("700") << 700 << 700;
        QTest::newRow("800") << 800 << 700;
        QTest::newRow("900") << 900 << 700;
    }

    void oemSafeWeight()
    {
        QFETCH(int, weight);
        QFETCH(int, expected);
        QCOMPARE(PellTheme::oemSafeWeight(weight < 0 ? std::nullopt : std::optional<int>(weight)), expected);
    }

    void uiPinsTheFamilyAndCapsTheWeight()
    {
        QFont title;
        title.setFamily("Comic Sans MS");
        title.setPixelSize(22);
        title.setWeight(QFont::Black);
        const QFont pinned = PellTheme::ui(title);
        QCOMPARE(pinned.families(), QStringList({"Roboto", "Helvetica Neue", "HelveticaNeue", "Roboto"}));
        QCOMPARE(pinned.weight(), QFont::Bold);
        QCOMPARE(pinned.pixelSize(), 22);
        QCOMPARE(PellTheme::ui(QFont()).weight(), QFont::Normal);
    }

    void pastelIsStablePerKeyAndUsesEveryTile()
    {
        // The hash must not depend on the process (qHash is seeded per run): pin one value.
        QCOMPARE(pastelFor("duckduckgo.com", false), pastelFor("duckduckgo.com", false));
        QCOMPARE(pastelFor("wikipedia.org", false).name(), QString("#e6f7f2"));
        QSet<QString> light, dark;
        for (int i = 0; i < 200; ++i) {
            light.insert(pastelFor(QString::number(i), false).name());
            dark.insert(pastelFor(QString::number(i), true).name());
        }
        QCOMPARE(light, QSet<QString>({"#f0ecfa", "#fdeaf2", "#e6f7f2", "#ede9ff", "#fff3e0"}));
        QCOMPARE(dark, QSet<QString>({"#364854", "#453a2c", "#364843", "#403a50", "#4a4030"}));
    }

    void themeFollowsModeAndSystem()
    {
        test::TempProfile profile;
        profile.openDb();
        LocalDb::setSetting("theme_mode", "system");
        ThemeModeController mode;
        ThemeController theme(&mode, false);
        QVERIFY(!theme.isDark()); // the default mode (light) until the stored one arrives
        QSignalSpy changed(&theme, &ThemeController::changed);
        QVERIFY(changed.wait());
        QVERIFY(!theme.isDark());
        theme.setSystemDark(true);
        QVERIFY(theme.isDark());
        QCOMPARE(theme.desktop().canvas, VeskDesktopColors::dark().canvas);
        QCOMPARE(theme.app().pageBackground, AppTheme::dark().pageBackground);
        QCOMPARE(theme.ink().name(), QString("#f4f0fa"));
        mode.setMode(prefs::AppThemeMode::light);
        QVERIFY(!theme.isDark());
        QCOMPARE(theme.muted().name(), QString("#6b6390"));
    }

    void meshGridHitsItsVertices()
    {
        const MeshGradient& mesh = MeshGradient::atmosphere(false);
        for (const int requested : {3, 8, 20}) {
            const MeshGrid grid = tessellate(mesh, requested);
            const int cells = std::clamp(requested, 6, 12);
            QCOMPARE(grid.side, 2 * cells + 1);
            for (int vertex = 0; vertex < 9; ++vertex) {
                const int index = (vertex / 3) * cells * grid.side + (vertex % 3) * cells;
                QCOMPARE(grid.points[index], mesh.vertices[vertex]);
                const QColor got = grid.colors[index];
                const QColor want = mesh.colors[vertex];
                QVERIFY2(std::abs(got.red() - want.red()) <= 1 && std::abs(got.green() - want.green()) <= 1 &&
                             std::abs(got.blue() - want.blue()) <= 1,
                         qPrintable(got.name() + " vs " + want.name()));
            }
        }
    }

    void renderedMeshCoversThePicture()
    {
        const MeshGradient& mesh = MeshGradient::atmosphere(true);
        const QImage image = renderMesh(tessellate(mesh, 8), QSize(64, 40));
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                QCOMPARE(qAlpha(image.pixel(x, y)), 255);
            }
        }
        const QColor corner = image.pixelColor(0, 0);
        QVERIFY(std::abs(corner.red() - mesh.colors[0].red()) <= 3);
        QVERIFY(std::abs(corner.blue() - mesh.colors[0].blue()) <= 3);
    }

    void labMixKeepsTheEnds()
    {
        const QColor a("#2c2848"), b("#1a4a44");
        QCOMPARE(mixLab(a, b, 0.0).name(), a.name());
        QCOMPARE(mixLab(a, b, 1.0).name(), b.name());
    }
};

QTEST_GUILESS_MAIN(TestTheme)
#include "test_theme.moc"

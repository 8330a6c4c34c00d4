// The wallpaper picker and backdrop on the real providers, with the catalogue synced from a
// loopback endpoint: choosing stores the selection and changes the backdrop's picture, the
// backdrop draws the gradient where it has no picture, and a return to the foreground syncs
// both wallpaper values again.
#include "core/local_db.h"
#include "core/service_endpoint.h"
#include "panel_test_window.h"
#include "shell/wallpaper_view_logic.h"
#include "support/wallpaper_endpoint.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QQmlContext>
#include <QQmlEngineExtensionPlugin>
#include <QQmlExpression>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(BrindlePlugin)

using namespace brindle;

namespace {

constexpr int kTimeoutMs = 10000;

const QByteArray kWindow = R"(
import QtQuick
import QtQuick.Window
import Brindle
Window {
    width: 480; height: 360
    WallpaperBackdrop {
        objectName: "backdrop"
        anchors.fill: parent
        fullStrength: false
        WallpaperPicker { objectName: "picker"; y: 20; width: 440 }
    }
}
)";

QByteArray png(QColor colour)
{
    QImage picture(64, 40, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

} // namespace

class TestWallpaperViews : public QObject {
    Q_OBJECT

    // Before the window: the container's wallpaper service takes the endpoint when it is made.
    test::WallpaperEndpoint m_endpoint;
    test::PanelTestWindow m_env;

    QList<QQuickItem*> choices() const { return m_env.visualItems("wallpaperChoice"); }

    QQuickItem* choiceLabelled(const QString& label) const
    {
        for (QQuickItem* choice : choices()) {
            if (choice->property("label").toString() == label) {
                return choice;
            }
        }
        return nullptr;
    }

    QQuickItem* item(const char* name) const { return m_env.visualItems(QString::fromLatin1(name)).value(0); }

private slots:
    void initTestCase()
    {
        m_endpoint.setManifest(
            R"({"wallpapers": [{"id": "sky", "url": "/w/sky.png"}, {"id": "sea", "url": "/w/sea.png"},
                                                  {"id": "broken", "url": "/w/broken.png"}]})");
        m_endpoint.setPicture("/w/sky.png", png(Qt::cyan));
        m_endpoint.setPicture("/w/sea.png", png(Qt::blue));
        m_endpoint.setPicture("/w/broken.png", "not a picture");
        ServiceEndpoint::setBase(m_endpoint.base());
        m_env.container().wallpaperSelection()->set("sky");
        QVERIFY(m_env.show(kWindow));
        QTRY_COMPARE_WITH_TIMEOUT(choices().size(), 4, kTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!m_env.container().currentWallpaper()->loading(), kTimeoutMs);
    }

    void chosenWallpaperIsStoredAndShown()
    {
        QVERIFY(choiceLabelled("sky")->property("selected").toBool());
        QVERIFY(!choiceLabelled("Auto")->property("selected").toBool());
        QVERIFY(!item("wallpaperMessage")->isVisible());

        m_env.click(choiceLabelled("sea"));
        QCOMPARE(LocalDb::getSetting("wallpaper_selection"), std::optional<QString>("sea"));
        QTRY_VERIFY(choiceLabelled("sea")->property("selected").toBool());
        QVERIFY(!choiceLabelled("sky")->property("selected").toBool());
        QTRY_COMPARE_WITH_TIMEOUT(item("wallpaperPicture")->property("source").toUrl(),
                                  QUrl::fromLocalFile(WallpaperService::wallpaperFolder() + "/sea.png"), kTimeoutMs);
        QTRY_COMPARE(item("wallpaperPicture")->property("status").toInt(), 1); // Image.Ready
        QVERIFY(item("wallpaperImage")->isVisible());
        QCOMPARE(item("wallpaperImage")->opacity(), 0.72);
        QVERIFY(item("wallpaperScrim")->isVisible());
        QVERIFY(!item("wallpaperGradient")->isVisible());
        QVERIFY(item("picker")->isVisible());
    }

    // One Tab stop for the strip; the arrows move from the selected choice, Enter chooses.
    void keyboardChoosesToo()
    {
        item("wallpaperStrip")->forceActiveFocus();
        QTest::keyClick(m_env.window(), Qt::Key_Left);
        QTest::keyClick(m_env.window(), Qt::Key_Return);
        QCOMPARE(LocalDb::getSetting("wallpaper_selection"), std::optional<QString>("sky"));
        QTRY_VERIFY(choiceLabelled("sky")->property("selected").toBool());
    }

    void undecodablePictureShowsTheGradient()
    {
        m_env.click(choiceLabelled("broken"));
        QTRY_COMPARE_WITH_TIMEOUT(item("wallpaperPicture")->property("status").toInt(), 3, kTimeoutMs); // Image.Error
        QVERIFY(item("wallpaperImage")->isVisible());
        QVERIFY(!item("wallpaperPicture")->isVisible());
        QVERIFY(item("wallpaperImageGradient")->isVisible());
    }

    void switchedOffShowsOnlyTheGradient()
    {
        m_env.container().wallpaperEnabled()->set(false);
        QVERIFY(item("wallpaperGradient")->isVisible());
        QVERIFY(!item("wallpaperImage")->isVisible());
        QVERIFY(!item("wallpaperScrim")->isVisible());
        m_env.container().wallpaperEnabled()->set(true);
        QVERIFY(item("wallpaperImage")->isVisible());
    }

    void messageUnderTheStrip_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<int>("choiceCount");
        QTest::addColumn<QString>("message");
        QTest::newRow("failed") << "{loading: false, failed: true, entries: [], endpointHost: 'walls.example'}" << 1
                                << "Could not load wallpapers";
        QTest::newRow("empty") << "{loading: false, failed: false, entries: [], endpointHost: 'walls.example'}" << 1
                               << "No wallpapers yet — they sync from walls.example";
        QTest::newRow("loading") << "{loading: true, failed: false, entries: [], endpointHost: 'walls.example'}" << 1
                                 << "";
    }

    void messageUnderTheStrip()
    {
        QFETCH(QString, catalogue);
        QFETCH(int, choiceCount);
        QFETCH(QString, message);
        QQmlExpression(m_env.engine().rootContext(), item("picker"), "catalogue = " + catalogue).evaluate();
        QTRY_COMPARE(choices().size(), choiceCount);
        QCOMPARE(item("wallpaperMessage")->isVisible(), !message.isEmpty());
        QCOMPARE(item("wallpaperMessage")->property("text").toString(), message);
    }

    // Both values sync again when the application comes back to the foreground.
    void returnToTheForegroundSyncsAgain()
    {
        m_env.container().wallpaperCatalog(); // both values exist, as in the program
        QTRY_VERIFY_WITH_TIMEOUT(!m_env.container().wallpaperCatalog()->loading(), kTimeoutMs);
        const int before = m_endpoint.manifestHits();
        emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
        emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
        QTRY_COMPARE_WITH_TIMEOUT(m_endpoint.manifestHits(), before + 2, kTimeoutMs);
    }

    // The gradient runs from the first tone at the top left corner to the last at the bottom
    // right, and leaves no pixel of the area bare, however long the area is either way. Last: it
    // replaces the window the other cases share.
    void gradientCoversTheAreaCornerToCorner_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("wide") << QSize(320, 90);
        QTest::newRow("tall") << QSize(90, 320);
    }

    void gradientCoversTheAreaCornerToCorner()
    {
        QFETCH(QSize, size);
        const QByteArray window = QStringLiteral(R"(
import QtQuick
import QtQuick.Window
import Brindle
Window {
    width: %1; height: %2
    color: "black"
    FallbackGradient { anchors.fill: parent; dark: false }
}
)")
                                      .arg(size.width())
                                      .arg(size.height())
                                      .toUtf8();
        QQuickWindow* shown = m_env.show(window);
        QVERIFY(shown);
        const QImage picture = shown->grabWindow();
        QCOMPARE(picture.size(), size * picture.devicePixelRatio());
        const QVariantList tones = WallpaperViewLogic::fallbackColors(false);
        const auto near = [](QColor seen, QColor wanted) {
            return qAbs(seen.red() - wanted.red()) <= 3 && qAbs(seen.green() - wanted.green()) <= 3 &&
                   qAbs(seen.blue() - wanted.blue()) <= 3;
        };
        const QColor topLeft = picture.pixelColor(0, 0);
        const QColor bottomRight = picture.pixelColor(picture.width() - 1, picture.height() - 1);
        QVERIFY2(near(topLeft, tones.first().value<QColor>()), qPrintable(topLeft.name()));
        QVERIFY2(near(bottomRight, tones.last().value<QColor>()), qPrintable(bottomRight.name()));
        // The tones are pale: the black behind shows wherever the gradient does not reach.
        for (int x = 0; x < picture.width(); ++x) {
            for (const int y : {0, picture.height() - 1}) {
                QVERIFY2(picture.pixelColor(x, y).lightness() > 200, qPrintable(QString("%1,%2").arg(x).arg(y)));
            }
        }
        for (int y = 0; y < picture.height(); ++y) {
            for (const int x : {0, picture.width() - 1}) {
                QVERIFY2(picture.pixelColor(x, y).lightness() > 200, qPrintable(QString("%1,%2").arg(x).arg(y)));
            }
        }
    }
};

QTEST_MAIN(TestWallpaperViews)
#include "test_wallpaper_views.moc"

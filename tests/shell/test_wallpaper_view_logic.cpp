// The decisions of the wallpaper backdrop and picker: which layer the backdrop draws and how,
// which choices the picker offers and marks, and the line under the strip.
#include "shell/wallpaper_view_logic.h"

#include <QtTest>

using namespace brindle;

namespace {

QVariantMap entry(const QString& id) { return {{"id", id}, {"picture", "file:///w/" + id + ".png"}}; }

// The choices as one line: labels in order, the selected one starred.
QString shown(const QVariantList& choices)
{
    QStringList labels;
    for (const QVariant& item : choices) {
        const QVariantMap choice = item.toMap();
        labels << (choice.value("selected").toBool() ? "*" : "") + choice.value("label").toString();
    }
    return labels.join(' ');
}

} // namespace

class TestWallpaperViewLogic : public QObject {
    Q_OBJECT

private slots:
    void backdrop_data()
    {
        QTest::addColumn<bool>("switchedOn");
        QTest::addColumn<bool>("loading");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<bool>("fullStrength");
        QTest::addColumn<QString>("layer");
        QTest::addColumn<double>("opacity");
        QTest::addColumn<bool>("scrim");
        QTest::newRow("desktop, known") << true << false << false << true << "image" << 1.0 << false;
        QTest::newRow("phone, known") << true << false << false << false << "image" << 0.72 << true;
        QTest::newRow("phone, loading") << true << true << false << false << "gradient" << 0.72 << true;
        QTest::newRow("desktop, failed") << true << false << true << true << "gradient" << 1.0 << false;
        QTest::newRow("switched off, known") << false << false << false << true << "gradient" << 1.0 << false;
        QTest::newRow("switched off, phone") << false << false << false << false << "gradient" << 0.72 << false;
    }

    void backdrop()
    {
        QFETCH(bool, switchedOn);
        QFETCH(bool, loading);
        QFETCH(bool, failed);
        QFETCH(bool, fullStrength);
        QFETCH(QString, layer);
        QFETCH(double, opacity);
        QFETCH(bool, scrim);
        QCOMPARE(WallpaperViewLogic::backdropLayer(switchedOn, loading, failed), layer);
        QCOMPARE(WallpaperViewLogic::imageOpacity(fullStrength), opacity);
        QCOMPARE(WallpaperViewLogic::scrimShown(switchedOn, fullStrength), scrim);
    }

    void colours_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("scrimTop");
        QTest::addColumn<QColor>("scrimBottom");
        QTest::addColumn<int>("tones");
        QTest::newRow("dark") << true << QColor::fromRgbF(0, 0, 0, 0.58f) << QColor::fromRgbF(0, 0, 0, 0.78f) << 4;
        QTest::newRow("light") << false << QColor::fromRgbF(1, 1, 1, 0.40f) << QColor::fromRgbF(1, 1, 1, 0.62f) << 3;
    }

    void colours()
    {
        QFETCH(bool, dark);
        QFETCH(QColor, scrimTop);
        QFETCH(QColor, scrimBottom);
        QFETCH(int, tones);
        QCOMPARE(WallpaperViewLogic::scrimTop(dark).rgba(), scrimTop.rgba());
        QCOMPARE(WallpaperViewLogic::scrimBottom(dark).rgba(), scrimBottom.rgba());
        const QVariantList colours = WallpaperViewLogic::fallbackColors(dark);
        QCOMPARE(colours.size(), tones);
        for (const QVariant& colour : colours) {
            // Deep tones in the dark, pale ones in the light.
            QCOMPARE(colour.value<QColor>().lightnessF() > 0.5, !dark);
        }
    }

    void choices_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<bool>("hasValue");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("keyboardStart");
        QTest::newRow("auto") << "auto" << true << "*Auto sky sea" << 0;
        QTest::newRow("empty selection") << "" << true << "*Auto sky sea" << 0;
        QTest::newRow("one chosen") << "sea" << true << "Auto sky *sea" << 2;
        QTest::newRow("chosen one gone") << "comet" << true << "Auto sky sea" << 0;
        QTest::newRow("catalogue without value") << "sea" << false << "Auto" << 0;
    }

    void choices()
    {
        QFETCH(QString, selection);
        QFETCH(bool, hasValue);
        QFETCH(QString, expected);
        QFETCH(int, keyboardStart);
        const QVariantList choices =
            WallpaperViewLogic::pickerChoices(selection, {entry("sky"), entry("sea")}, hasValue);
        QCOMPARE(shown(choices), expected);
        QCOMPARE(WallpaperViewLogic::selectedChoice(choices), keyboardStart);
        QCOMPARE(choices.first().toMap().value("value").toString(), QString("auto"));
        QVERIFY(choices.first().toMap().value("auto").toBool());
        if (hasValue) {
            QCOMPARE(choices.at(2).toMap().value("value").toString(), QString("sea"));
            QCOMPARE(choices.at(2).toMap().value("picture").toString(), QString("file:///w/sea.png"));
            QVERIFY(!choices.at(2).toMap().value("auto").toBool());
        }
    }

    void message_data()
    {
        QTest::addColumn<bool>("loading");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        QTest::newRow("failed") << false << true << 0 << "Could not load wallpapers";
        QTest::newRow("loading") << true << false << 0 << "";
        QTest::newRow("empty") << false << false << 0 << "No wallpapers yet — they sync from walls.example";
        QTest::newRow("some") << false << false << 3 << "";
    }

    void message()
    {
        QFETCH(bool, loading);
        QFETCH(bool, failed);
        QFETCH(int, count);
        QFETCH(QString, expected);
        QCOMPARE(WallpaperViewLogic::pickerMessage(loading, failed, count, "walls.example"), expected);
    }

    void decodeSize_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("cover");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("larger photo") << QSize(4000, 3000) << QSize(1920, 1080) << QSize(1920, 1080);
        QTest::newRow("smaller picture") << QSize(1600, 1000) << QSize(1920, 1080) << QSize(1600, 1000);
        // Wide enough, too short: covering would make it larger than it is.
        QTest::newRow("wide and short") << QSize(4000, 1000) << QSize(1920, 1080) << QSize(4000, 1000);
        QTest::newRow("just covers") << QSize(1920, 1200) << QSize(1920, 1080) << QSize(1920, 1200);
        QTest::newRow("size unknown") << QSize() << QSize(1920, 1080) << QSize(1920, 1080);
    }

    void decodeSize()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, cover);
        QFETCH(QSize, expected);
        QCOMPARE(WallpaperViewLogic::decodeSize(picture, cover), expected);
    }

    // The picture's size comes from its file; an address that is no file keeps the area.
    void decodeSizeOfAPicture()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("small.png");
        QImage image(300, 200, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QVERIFY(image.save(path));
        const QSize cover(1920, 1080);
        QCOMPARE(WallpaperViewLogic::pictureDecodeSize(QUrl::fromLocalFile(path), cover), QSize(300, 200));
        QCOMPARE(WallpaperViewLogic::pictureDecodeSize(QUrl::fromLocalFile(folder.filePath("gone.png")), cover), cover);
        QCOMPARE(WallpaperViewLogic::pictureDecodeSize(QUrl("https://walls.example/a.jpg"), cover), cover);
    }
};

QTEST_GUILESS_MAIN(TestWallpaperViewLogic)
#include "test_wallpaper_view_logic.moc"

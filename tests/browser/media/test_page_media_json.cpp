// Decoding the media extraction script's answer, and reading single items leniently.
#include "browser/media/page_media_json.h"
#include "core/errors.h"
#include "media_item_text.h"

#include <QtTest>
#include <nlohmann/json.hpp>

using namespace brindle;
using brindle::test::describe;

namespace {

QString quoted(const QString& text) { return QString::fromStdString(nlohmann::json(text.toStdString()).dump()); }

// "\/" is JSON for "/": a "//" would read as a comment start to moc, which does not know raw strings.
const QString kAnswer = QString::fromUtf8(R"({
  "images": [
    {"kind": "image", "url": "https:\/\/a.test/big.jpg", "thumb": "https:\/\/a.test/small.jpg", "w": 1200, "h": 800,
     "label": "Sea", "score": 960000, "deep": "https:\/\/a.test/photo/1"},
    7, "text", null, [1],
    {"kind": "image", "url": "", "score": 5},
    {"url": "https:\/\/a.test/og.jpg", "label": "og", "score": 1, "deep": null}
  ],
  "videos": [
    {"kind": "video", "url": "https:\/\/a.test/clip.mp4", "thumb": "", "w": 640, "h": 360, "label": "", "score": 230450}
  ]
})");

} // namespace

class TestPageMediaJson : public QObject {
    Q_OBJECT

private slots:
    void decodesAnswers_data()
    {
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<QStringList>("images");
        QTest::addColumn<QStringList>("videos");

        const QStringList images = {
            "image https://a.test/big.jpg thumb=https://a.test/small.jpg 1200x800 label=Sea score=960000 "
            "deep=https://a.test/photo/1",
            "image https://a.test/og.jpg thumb=https://a.test/og.jpg 0x0 label=og score=1 deep=",
        };
        const QStringList videos = {"video https://a.test/clip.mp4 thumb= 640x360 label= score=230450 deep="};
        QTest::newRow("plain json") << QVariant(kAnswer) << images << videos;
        QTest::newRow("quoted once more") << QVariant(quoted(kAnswer)) << images << videos;
        QTest::newRow("quoted with white space") << QVariant("\n " + quoted(kAnswer) + " \t") << images << videos;
        QTest::newRow("null answer") << QVariant() << QStringList() << QStringList();
        QTest::newRow("array root") << QVariant("[1, 2]") << QStringList() << QStringList();
        QTest::newRow("number answer") << QVariant(42) << QStringList() << QStringList();
        QTest::newRow("quoted array root") << QVariant(quoted("[]")) << QStringList() << QStringList();
        QTest::newRow("lists missing") << QVariant("{}") << QStringList() << QStringList();
        QTest::newRow("lists null") << QVariant(R"({"images": null, "videos": null})") << QStringList()
                                    << QStringList();
        QTest::newRow("only videos") << QVariant(R"({"videos": [{"kind": "video", "url": "v.webm"}]})") << QStringList()
                                     << QStringList{"video v.webm thumb=v.webm 0x0 label= score=0 deep="};
    }

    void decodesAnswers()
    {
        QFETCH(QVariant, answer);
        QFETCH(QStringList, images);
        QFETCH(QStringList, videos);

        const PageMedia media = decodePageMedia(answer);
        QCOMPARE(describe(media.images), images);
        QCOMPARE(describe(media.videos), videos);
    }

    void rejectsMalformedAnswers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("message");

        QTest::newRow("not json") << "{images: []}"
                                  << "Media answer is not valid JSON";
        QTest::newRow("empty") << ""
                               << "Media answer is not valid JSON";
        QTest::newRow("lone quote") << "\""
                                    << "Media answer is not valid JSON";
        QTest::newRow("quoted garbage") << quoted("{oops") << "Media answer is not valid JSON";
        QTest::newRow("quotes around a non-string") << R"("a" "b")"
                                                    << "Media answer is not valid JSON";
        QTest::newRow("nested beyond any answer")
            << R"({"images": [{"url": )" + QString(100'000, u'[') + QString(100'000, u']') + "}]}"
            << "Media answer is nested too deeply";
        QTest::newRow("images is an object") << R"({"images": {}})"
                                             << "Media answer \"images\" is not a list";
        QTest::newRow("videos is text") << R"({"images": [], "videos": "x"})"
                                        << "Media answer \"videos\" is not a list";
        QTest::newRow("w is text") << R"({"images": [{"url": "u", "w": "12"}]})"
                                   << "Media item \"w\" is not a number";
        QTest::newRow("score is boolean") << R"({"videos": [{"url": "u", "score": true}]})"
                                          << "Media item \"score\" is not a number";
    }

    void rejectsMalformedAnswers()
    {
        QFETCH(QString, answer);
        QFETCH(QString, message);

        try {
            decodePageMedia(answer);
            QFAIL("no error");
        } catch (const FormatError& error) {
            QCOMPARE(error.message(), message);
        }
    }

    void readsItemsLeniently_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("item");

        QTest::newRow("empty object") << "{}"
                                      << "image  thumb= 0x0 label= score=0 deep=";
        QTest::newRow("kind other than video") << R"({"kind": "VIDEO", "url": "u"})"
                                               << "image u thumb=u 0x0 label= score=0 deep=";
        QTest::newRow("kind not a text") << R"({"kind": 1, "url": "u"})"
                                         << "image u thumb=u 0x0 label= score=0 deep=";
        QTest::newRow("thumb null falls back to url") << R"({"url": "u", "thumb": null})"
                                                      << "image u thumb=u 0x0 label= score=0 deep=";
        QTest::newRow("empty thumb stays empty") << R"({"kind": "video", "url": "u", "thumb": ""})"
                                                 << "video u thumb= 0x0 label= score=0 deep=";
        QTest::newRow("numbers truncate toward zero") << R"({"url": "u", "w": 12.9, "h": -3.7, "score": 1e3})"
                                                      << "image u thumb=u 12x-3 label= score=1000 deep=";
        QTest::newRow("huge numbers saturate")
            << R"({"url": "u", "w": 1e300, "h": -1e300, "score": 18446744073709551615})"
            << "image u thumb=u 9223372036854775807x-9223372036854775808 label= score=9223372036854775807 deep=";
        QTest::newRow("non-text values in text form") << R"({"url": 5, "label": true, "deep": [1]})"
                                                      << "image 5 thumb=5 0x0 label=true score=0 deep=[1]";
        QTest::newRow("deep is trimmed") << R"({"url": "u", "deep": "  page/2 \n"})"
                                         << "image u thumb=u 0x0 label= score=0 deep=page/2";
        QTest::newRow("blank deep is none") << R"({"url": "u", "deep": " \t"})"
                                            << "image u thumb=u 0x0 label= score=0 deep=";
    }

    void readsItemsLeniently()
    {
        QFETCH(QString, object);
        QFETCH(QString, item);

        QCOMPARE(describe(PageMediaItem::fromJson(nlohmann::json::parse(object.toStdString()))), item);
    }

    void sizeLabelNeedsBothSides_data()
    {
        QTest::addColumn<qint64>("w");
        QTest::addColumn<qint64>("h");
        QTest::addColumn<QString>("label");

        QTest::newRow("both") << qint64(1200) << qint64(800) << "1200x800";
        QTest::newRow("height missing") << qint64(800) << qint64(0) << "";
        QTest::newRow("width missing") << qint64(0) << qint64(600) << "";
        QTest::newRow("negative") << qint64(-5) << qint64(10) << "";
    }

    void sizeLabelNeedsBothSides()
    {
        QFETCH(qint64, w);
        QFETCH(qint64, h);
        QFETCH(QString, label);

        PageMediaItem item;
        item.w = w;
        item.h = h;
        QCOMPARE(item.sizeLabel(), label);
    }
};

QTEST_GUILESS_MAIN(TestPageMediaJson)
#include "test_page_media_json.moc"

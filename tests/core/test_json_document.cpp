// The one decoder of JSON from outside: what it builds, and what it refuses before building,
// however deep or large the text.
#include "core/json_document.h"

#include <QtTest>

using namespace brindle;

namespace {

QByteArray nested(int levels, const QByteArray& inner = "1")
{
    return QByteArray(levels, '[') + inner + QByteArray(levels, ']');
}

QByteArray nestedObjects(int levels)
{
    QByteArray text;
    for (int i = 0; i < levels; ++i) {
        text += "{\"k\": ";
    }
    return text + "null" + QByteArray(levels, '}');
}

} // namespace

class TestJsonDocument : public QObject {
    Q_OBJECT

private slots:
    void decidesByContentDepthAndSize_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("maxDepth");
        QTest::addColumn<qsizetype>("maxBytes");
        QTest::addColumn<QString>("outcome"); // the compact JSON built, or the refusal's message

        const JsonLimits defaults;
        const auto add = [&](const char* name, const QByteArray& text, const QString& outcome,
                             int maxDepth = JsonLimits().maxDepth, qsizetype maxBytes = JsonLimits().maxBytes) {
            QTest::newRow(name) << text << maxDepth << maxBytes << outcome;
        };
        add("object", R"( {"a": [1, 2.5, {"b": null}], "c": "é"} )", R"({"a":[1,2.5,{"b":null}],"c":"é"})");
        add("bare string", R"("text")", R"("text")");
        add("64 levels", nested(64), QString::fromLatin1(nested(64)));
        add("65 levels", nested(65), "nesting deeper than 64 levels");
        add("65 levels of objects", nestedObjects(65), "nesting deeper than 64 levels");
        add("64 levels of objects", nestedObjects(64), QString::fromLatin1(nestedObjects(64)).remove(' '));
        add("a million levels", nested(1'000'000), "nesting deeper than 64 levels");
        add("a million levels never closed", QByteArray(1'000'000, '['), "nesting deeper than 64 levels");
        add("a million levels of objects", nestedObjects(1'000'000), "nesting deeper than 64 levels");
        add("deep after a shallow list", "[[1], [2], " + nested(100) + "]", "nesting deeper than 64 levels");
        add("levels closed before they add up", QByteArray("[") + QByteArray("[[]], ").repeated(1000) + "1]",
            "[" + QString("[[]],").repeated(1000) + "1]");
        add("a given depth", "[[1]]", "[[1]]", 2);
        add("one past a given depth", "[[[1]]]", "nesting deeper than 2 levels", 2);
        add("exactly the size", R"({"a": "12345"})", R"({"a":"12345"})", defaults.maxDepth, 14);
        add("one byte over the size", R"({"a": "123456"})", "document larger than 14 bytes", defaults.maxDepth, 14);
        add("too large is checked before the nesting", nested(100), "document larger than 50 bytes", defaults.maxDepth,
            50);
        add("a million elements side by side", "[" + QByteArray("0,").repeated(1'000'000) + "0]",
            "[" + QString("0,").repeated(1'000'000) + "0]");
    }

    void decidesByContentDepthAndSize()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, maxDepth);
        QFETCH(qsizetype, maxBytes);
        QFETCH(QString, outcome);
        try {
            const nlohmann::json value = parseOutsideJson(text, {.maxDepth = maxDepth, .maxBytes = maxBytes});
            QCOMPARE(QString::fromStdString(value.dump()), outcome);
        } catch (const JsonRejected& error) {
            QCOMPARE(error.message(), outcome);
            const auto reason =
                outcome.startsWith("nesting") ? JsonRejected::Reason::TooDeep : JsonRejected::Reason::TooLarge;
            QCOMPARE(error.reason(), reason);
        }
    }

    // Malformed text is refused with the decoder's own words, even where it would also be too deep.
    void malformedTextIsRefusedWithTheDecodersMessage_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << QByteArray() << "syntax error while parsing value - unexpected end of input";
        QTest::newRow("not JSON") << QByteArray("<html>") << "syntax error while parsing value - invalid literal";
        QTest::newRow("text after the value")
            << QByteArray("{} x") << "syntax error while parsing value - invalid literal";
        QTest::newRow("broken UTF-8 in a string") << QByteArray("[\"\xC3(\"]") << "ill-formed UTF-8 byte";
        QTest::newRow("error before the nesting")
            << "{x" + QByteArray(1000, '[') << "syntax error while parsing object key";
        QTest::newRow("unclosed at 64 levels") << QByteArray(64, '[') << "unexpected end of input";
    }

    void malformedTextIsRefusedWithTheDecodersMessage()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, message);
        try {
            parseOutsideJson(text);
            QFAIL("accepted");
        } catch (const JsonRejected& error) {
            QCOMPARE(error.reason(), JsonRejected::Reason::Malformed);
            QVERIFY2(error.message().startsWith("[json.exception.parse_error."), qPrintable(error.message()));
            QVERIFY2(error.message().contains(message), qPrintable(error.message()));
        }
    }

    void orderedDocumentsKeepTheMemberOrder()
    {
        const nlohmann::ordered_json value =
            parseOutsideJson<nlohmann::ordered_json>(QByteArray(R"({"z": 1, "a": 2, "m": 3})"));
        QCOMPARE(QString::fromStdString(value.dump()), QString(R"({"z":1,"a":2,"m":3})"));
    }
};

QTEST_GUILESS_MAIN(TestJsonDocument)
#include "test_json_document.moc"

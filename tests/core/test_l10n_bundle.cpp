#include "core/errors.h"
#include "core/l10n_bundle.h"

#include <QtTest>

using namespace brindle;

namespace {

QByteArray localeFile(const QByteArray& stringsJson, const QByteArray& extraMembers = {})
{
    return "{" + extraMembers + R"("locale": "en", "strings": )" + stringsJson + "}";
}

QByteArray jsonString(const QString& text)
{
    QByteArray escaped;
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\') {
            escaped += '\\';
        }
        if (c.unicode() < 0x20) {
            escaped += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar('0')).toLatin1();
            continue;
        }
        escaped += QString(c).toUtf8();
    }
    return "\"" + escaped + "\"";
}

// A file of exactly `size` bytes: valid JSON padded with white space.
QByteArray paddedFile(qsizetype size)
{
    QByteArray bytes = localeFile(R"({"a": "b"})");
    bytes += QByteArray(size - bytes.size(), ' ');
    return bytes;
}

} // namespace

class TestL10nBundle : public QObject {
    Q_OBJECT

private slots:
    void rejectsWithExactMessages_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message"); // a message ending in "..." is compared as a prefix

        const QString longKey = QString(129, u'k');
        QTest::newRow("too large") << paddedFile(524289) << "Locale file too large (src.brl10n)";
        QTest::newRow("malformed utf-8") << QByteArray("{\"locale\": \"\xff\"}")
                                         << "Invalid JSON locale (src.brl10n): ...";
        QTest::newRow("not json") << QByteArray("not json") << "Invalid JSON locale (src.brl10n): ...";
        QTest::newRow("deep nesting") << localeFile("{}", "\"format\": " + QByteArray(100000, '[') +
                                                              QByteArray(100000, ']') + ", ")
                                      << "Invalid JSON locale (src.brl10n): nesting deeper than 64 levels";
        QTest::newRow("root array") << QByteArray("[]") << "Locale root must be an object (src.brl10n)";
        QTest::newRow("format number") << localeFile("{}", R"("format": 1, )") << "Unsupported locale format: 1";
        QTest::newRow("format other") << localeFile("{}", R"("format": "other-1", )")
                                      << "Unsupported locale format: other-1";
        QTest::newRow("locale missing") << QByteArray(R"({"strings": {}})") << "Missing/invalid locale code";
        QTest::newRow("locale number") << QByteArray(R"({"locale": 7, "strings": {}})")
                                       << "Missing/invalid locale code";
        QTest::newRow("locale empty") << QByteArray(R"({"locale": "", "strings": {}})")
                                      << "Missing/invalid locale code";
        QTest::newRow("locale 17") << QByteArray(R"({"locale": "abcdefghijklmnopq", "strings": {}})")
                                   << "Missing/invalid locale code";
        QTest::newRow("locale with tab") << QByteArray(R"({"locale": "e\tn", "strings": {}})") << "Invalid locale code";
        QTest::newRow("locale Prototype")
            << QByteArray(R"({"locale": "xPrOtOtYpE", "strings": {}})") << "Invalid locale code";
        QTest::newRow("strings missing") << QByteArray(R"({"locale": "en"})") << "Missing strings map";
        QTest::newRow("strings array") << QByteArray(R"({"locale": "en", "strings": []})") << "Missing strings map";
        QTest::newRow("value number") << localeFile(R"({"a": 1})") << "Locale values must be strings only";
        QTest::newRow("value array") << localeFile(R"({"a": ["x"]})") << "Locale values must be strings only";
        QTest::newRow("value null") << localeFile(R"({"a": null})") << "Locale values must be strings only";
        QTest::newRow("key 129") << localeFile("{" + jsonString(longKey) + R"(: "x"})")
                                 << "Invalid string key: " + longKey;
        QTest::newRow("key constructorTitle")
            << localeFile(R"({"constructorTitle": "x"})") << "Invalid string key: constructorTitle";
        QTest::newRow("key with NUL") << localeFile(R"({"a\u0000b": "x"})")
                                      << QStringLiteral("Invalid string key: a") + QChar(0) + QStringLiteral("b");
        QTest::newRow("key __proto__") << localeFile(R"({"__proto__": "x"})") << "Invalid string key: __proto__";
        QTest::newRow("value 2001") << localeFile(R"({"k": )" + jsonString(QString(2001, u'v')) + "}")
                                    << "String too long for key k";
        QTest::newRow("javascript") << localeFile(R"j({"k": "javascript:alert(1)"})j")
                                    << "Rejected suspicious locale value for k";
        QTest::newRow("spaced javascript")
            << localeFile(R"j({"k": "  \t JavaScript:alert(1)"})j") << "Rejected suspicious locale value for k";
        QTest::newRow("nbsp javascript") << localeFile("{\"k\": \"\xc2\xa0javascript:x\"}")
                                         << "Rejected suspicious locale value for k";
        QTest::newRow("data html") << localeFile(R"({"k": "DATA:text/html,x"})")
                                   << "Rejected suspicious locale value for k";
        QTest::newRow("onclick") << localeFile(R"({"k": "x onclick = y"})") << "Rejected suspicious locale value for k";
        QTest::newRow("Connection = lost")
            << localeFile(R"({"k": "Connection = lost"})") << "Rejected suspicious locale value for k";
        QTest::newRow("one=1") << localeFile(R"({"k": "one=1"})") << "Rejected suspicious locale value for k";
        QTest::newRow("first bad entry wins")
            << localeFile(R"({"a": "fine", "b": "onx=1", "c": 5})") << "Rejected suspicious locale value for b";
    }

    void rejectsWithExactMessages()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        try {
            L10nBundle::parseBytes(bytes, "src.brl10n");
            QFAIL("accepted");
        } catch (const FormatError& error) {
            if (message.endsWith("...")) {
                QVERIFY2(error.message().startsWith(message.chopped(3)), qPrintable(error.message()));
                QVERIFY(error.message().size() > message.size() - 3); // the parser's own reason follows
            } else {
                QCOMPARE(error.message(), message);
            }
        }
    }

    void acceptsBoundariesAndPlainTexts_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("exactly 524288 bytes") << paddedFile(524288);
        QTest::newRow("no format") << localeFile(R"({"a": "b"})");
        QTest::newRow("format null") << localeFile(R"({"a": "b"})", R"("format": null, )");
        QTest::newRow("format marker") << localeFile(R"({"a": "b"})", R"("format": "brindlebrowser-l10n-1", )");
        QTest::newRow("locale 1") << QByteArray(R"({"locale": "x", "strings": {}})");
        QTest::newRow("locale 16") << QByteArray(R"({"locale": "abcdefghijklmnop", "strings": {}})");
        QTest::newRow("key 128") << localeFile("{" + jsonString(QString(128, u'k')) + R"(: "x"})");
        QTest::newRow("value 2000") << localeFile(R"({"k": )" + jsonString(QString(2000, u'v')) + "}");
        // Lengths count UTF-16 units: 2000 characters outside the BMP would be 4000 units.
        QTest::newRow("value 1000 astral")
            << localeFile(R"({"k": )" + jsonString(QString::fromUtf8("\xf0\x9f\x90\xa6").repeated(1000)) + "}");
        QTest::newRow("Hello") << localeFile(R"({"k": "Hello"})");
        QTest::newRow("a = b") << localeFile(R"({"k": "a = b"})");
        QTest::newRow("javascript later") << localeFile(R"({"k": "see javascript: docs"})");
    }

    void acceptsBoundariesAndPlainTexts()
    {
        QFETCH(QByteArray, bytes);
        L10nBundle::parseBytes(bytes, "src");
    }

    void rejectsAstralValueOverTheLimit()
    {
        // 1001 birds are 2002 UTF-16 units.
        const QByteArray bytes =
            localeFile(R"({"k": )" + jsonString(QString::fromUtf8("\xf0\x9f\x90\xa6").repeated(1001)) + "}");
        QVERIFY_THROWS_EXCEPTION(FormatError, L10nBundle::parseBytes(bytes, "src"));
    }

    void buildsTheBundle()
    {
        const L10nBundle bundle = L10nBundle::parseBytes(
            R"({"format": "brindlebrowser-l10n-1", "locale": "de", "name": "Deutsch", "extra": 1,
                "strings": {"newTab": "Neuer Tab", "home": "Start"}})",
            "src");
        QCOMPARE(bundle.locale(), QString("de"));
        QCOMPARE(bundle.name(), QString("Deutsch"));
        QCOMPARE(bundle.t("newTab"), QString("Neuer Tab"));
        QCOMPARE(bundle.t("missingKey"), QString("missingKey"));
        QCOMPARE(bundle.t("missingKey", "English"), QString("English"));
        QCOMPARE(bundle.t("home", "Home"), QString("Start"));
        QCOMPARE(bundle.strings().size(), 2);
    }

    void countsTakeTheLanguagesForm_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("text");
        const QByteArray french = R"({"locale": "fr", "strings": {"sites.one": "%1 site", "sites.other": "%1 sites"}})";
        const QByteArray english =
            R"({"locale": "en", "strings": {"sites.one": "%1 site", "sites.other": "%1 sites", "sites": "sites"}})";
        QTest::newRow("en one") << english << qint64(1) << "1 site";
        QTest::newRow("en zero") << english << qint64(0) << "0 sites";
        QTest::newRow("en many") << english << qint64(12) << "12 sites";
        QTest::newRow("fr zero is one") << french << qint64(0) << "0 site";
        QTest::newRow("fr one") << french << qint64(1) << "1 site";
        QTest::newRow("fr two") << french << qint64(2) << "2 sites";
        // French has a form of its own for round millions; a file without it says "other".
        QTest::newRow("fr missing many") << french << qint64(1000000) << "1000000 sites";
        QTest::newRow("fr many") << QByteArray(R"({"locale": "fr", "strings": {"sites.many": "%1 de sites",
                                     "sites.other": "%1 sites"}})")
                                 << qint64(1000000) << "1000000 de sites";
        QTest::newRow("only other") << QByteArray(R"({"locale": "de", "strings": {"sites.other": "%1 Seiten"}})")
                                    << qint64(1) << "1 Seiten";
        QTest::newRow("count twice") << QByteArray(R"({"locale": "en", "strings": {"sites.other": "%1 of %1"}})")
                                     << qint64(3) << "3 of 3";
        QTest::newRow("no forms") << QByteArray(R"({"locale": "en", "strings": {"sites": "x"}})") << qint64(2)
                                  << "sites";
    }

    void countsTakeTheLanguagesForm()
    {
        QFETCH(QByteArray, file);
        QFETCH(qint64, count);
        QFETCH(QString, text);
        const L10nBundle bundle = L10nBundle::parseBytes(file, "src");
        QCOMPARE(bundle.plural("sites", count), text);
    }

    void countsFallBackToTheScreensEnglish_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("one") << "en" << qint64(1) << "1 site";
        QTest::newRow("other") << "en" << qint64(2) << "2 sites";
        // The English fallback counts the English way, whatever the bundle's language.
        QTest::newRow("fr zero") << "fr" << qint64(0) << "0 sites";
    }

    void countsFallBackToTheScreensEnglish()
    {
        QFETCH(QString, locale);
        QFETCH(qint64, count);
        QFETCH(QString, text);
        const L10nBundle bundle(locale, locale, {{"other", "x"}});
        QCOMPARE(bundle.plural("sites", count, "%1 site", "%1 sites"), text);
    }

    void nameFallsBackToTheCode()
    {
        const L10nBundle bundle = L10nBundle::parseBytes(R"({"locale": "fr", "name": 5, "strings": {}})", "src");
        QCOMPARE(bundle.name(), QString("fr"));
    }

    void shippedBundlesAreCompleteAndValid()
    {
        const L10nBundle english = L10nBundle::loadAsset("assets/l10n/en.brl10n");
        const L10nBundle german = L10nBundle::loadAsset("assets/l10n/de.brl10n");
        QCOMPARE(english.locale(), QString("en"));
        QCOMPARE(german.locale(), QString("de"));
        QVERIFY(english.strings().size() >= 134);
        QCOMPARE(QSet<QString>(german.strings().keyBegin(), german.strings().keyEnd()),
                 QSet<QString>(english.strings().keyBegin(), english.strings().keyEnd()));
        QCOMPARE(english.t("newTab"), QString("New tab"));
    }
};

QTEST_GUILESS_MAIN(TestL10nBundle)
#include "test_l10n_bundle.moc"

#include "core/js_text.h"
#include "dev/html_pretty_print.h"
#include "dev/internal/html_tokenizer.h"

#include <QRegularExpression>
#include <QtConcurrent>
#include <QtTest>

using namespace brindle;
using namespace Qt::StringLiterals;
using internal::HtmlToken;
using internal::HtmlTokenKind;

namespace {

QString describe(const HtmlToken& token)
{
    static const char* const kKinds[] = {"openTag", "closeTag", "comment", "doctype", "text"};
    return QStringLiteral("%1 %2 [%3]")
        .arg(QLatin1String(kKinds[static_cast<int>(token.kind)]), token.tagName.toString(), token.text.toString());
}

QString joined(const QList<HtmlToken>& tokens)
{
    QString text;
    for (const HtmlToken& token : tokens) {
        text += token.text;
    }
    return text;
}

// The leading spaces of one line of a listing.
qsizetype indentationOf(const QString& line)
{
    qsizetype n = 0;
    while (n < line.size() && line[n] == u' ') {
        ++n;
    }
    return n;
}

} // namespace

class TestHtmlPrettyPrint : public QObject {
    Q_OBJECT

private slots:
    void prettyPrint_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("listing");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("only white space") << u" \t\r\n\u00A0\u3000\uFEFF "_s << "";
        QTest::newRow("plain words") << "plain words"
                                     << "plain words";
        QTest::newRow("nested") << "<div><p>Hi</p></div>"
                                << "<div>\n  <p>\n    Hi\n  </p>\n</div>";
        QTest::newRow("input trimmed") << "  \n<p>x</p>\n  "
                                       << "<p>\n  x\n</p>";
        QTest::newRow("quoted >") << R"(<a title="a>b">x</a>)"
                                  << "<a title=\"a>b\">\n  x\n</a>";
        QTest::newRow("apostrophe runs to the next one") << "<p class=it's>x'>y</p>"
                                                         << "<p class=it's>x'>\n  y\n</p>";
        QTest::newRow("apostrophe runs to the end") << "<p class=it's>x</p><i>y</i>"
                                                    << "<p class=it's>x</p><i>y</i>";
        QTest::newRow("< in text starts a tag") << "<p>1 < 2</p>"
                                                << "<p>\n  1\n  < 2</p>";
        QTest::newRow("script body collapsed") << "<script>if (a) {\n  b();\n}</script>"
                                               << "<script>\n  if (a) { b(); }\n</script>";
        QTest::newRow("comparison in script") << "<script>if (a < b) { c(); }</script>"
                                              << "<script>\n  if (a\n  < b) { c(); }</script>";
        QTest::newRow("unicode white space collapsed") << u"<p> a \u00A0 b\u3000c </p>"_s << "<p>\n  a b c\n</p>";
        QTest::newRow("text between siblings") << "<b>bold</b> and <i>it</i>"
                                               << "<b>\n  bold\n</b>\nand\n<i>\n  it\n</i>";
        QTest::newRow("blank text ignored") << "<ul>\n  <li>a</li>\n  \n</ul>"
                                            << "<ul>\n  <li>\n    a\n  </li>\n</ul>";
        QTest::newRow("doctype") << "<!DOCTYPE html><html><body>x</body></html>"
                                 << "<!DOCTYPE html>\n<html>\n  <body>\n    x\n  </body>\n</html>";
        QTest::newRow("cdata to its first >") << "<![CDATA[a>b]]>"
                                              << "<![CDATA[a>\nb]]>";
        QTest::newRow("multi-line comment kept") << "<div><!-- a\n\n  b --></div>"
                                                 << "<div>\n  <!-- a\n\n  b -->\n</div>";
        QTest::newRow("unterminated comment") << "<div><!-- abc"
                                              << "<div>\n  <!-- abc";
        QTest::newRow("<!--> opens a comment only") << "<!-->x<p>"
                                                    << "<!-->x<p>";
        QTest::newRow("unterminated tag") << "<div><a href=\"x"
                                          << "<div>\n  <a href=\"x";
        QTest::newRow("close at depth 0") << "</p>x"
                                          << "</p>\nx";
        QTest::newRow("unbalanced closes") << "<a></a></a></a><b>x"
                                           << "<a>\n</a>\n</a>\n</a>\n<b>\n  x";
        QTest::newRow("nameless tag") << "<>x"
                                      << "<>\n  x";
        QTest::newRow("line break inside a tag kept") << "<a\nhref=x>y</a>"
                                                      << "<a\nhref=x>\n  y\n</a>";
    }

    void prettyPrint()
    {
        QFETCH(QString, html);
        QFETCH(QString, listing);
        QCOMPARE(prettyPrintHtml(html), listing);
    }

    // The start of some markup gives only the lines of the tokens that end inside it.
    void prettyPrintStart_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("listing");
        QTest::newRow("cut in a text") << "<div><p>Hi"
                                       << "<div>\n  <p>";
        QTest::newRow("cut after a text") << "<div><p>Hi<"
                                          << "<div>\n  <p>\n    Hi";
        QTest::newRow("cut in a comment") << "<div><!-- a -"
                                          << "<div>";
        QTest::newRow("cut in a quoted value") << "<div><a title=\"x>y"
                                               << "<div>";
        QTest::newRow("apostrophe runs past the cut") << "<p class=it's>x</p><i>y</i>"
                                                      << "";
        QTest::newRow("cut after a tag") << "<p>x</p>"
                                         << "<p>\n  x\n</p>";
    }

    void prettyPrintStart()
    {
        QFETCH(QString, start);
        QFETCH(QString, listing);
        QCOMPARE(prettyPrintHtmlStart(start), listing);
    }

    // Cut anywhere, the start's listing is the whole listing's first lines, each one whole.
    void startListingBeginsTheWholeOne_data()
    {
        QTest::addColumn<QString>("html");
        QTest::newRow("page") << "<!DOCTYPE html><html lang=en><head><style>a > b { x: '<' }</style></head>"
                                 "<body class='it\"s'><!-- c --><p>1 < 2 && 3 > 2</p><br/>\n</body></html>";
        QTest::newRow("script with a lone apostrophe") << "<script>if (a<b) { s = \"it's\"; }</script><p>x y</p>";
        QTest::newRow("white space between") << u"  <b>bold</b> \u00A0and\n <i>it</i>  "_s;
        QTest::newRow("declarations") << "<!DOCTYPE html><!-- x --><![CDATA[y]]><!-->z";
    }

    void startListingBeginsTheWholeOne()
    {
        QFETCH(QString, html);
        const QString whole = prettyPrintHtml(html);
        for (qsizetype cut = 0; cut <= html.size(); ++cut) {
            const QString start = prettyPrintHtmlStart(QStringView(html).first(cut));
            const bool linesOfWhole = whole.startsWith(start) &&
                                      (start.isEmpty() || start.size() == whole.size() || whole[start.size()] == u'\n');
            QVERIFY2(linesOfWhole, qPrintable(QStringLiteral("cut at %1: [%2]").arg(cut).arg(start)));
        }
    }

    // A void or self-closing tag leaves its next sibling at its own depth; any other tag does not.
    void voidAndSelfClosingTagsKeepTheDepth_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("raisesDepth");
        QTest::newRow("br") << "<br>" << false;
        QTest::newRow("BR") << "<BR>" << false;
        QTest::newRow("img with attributes") << R"(<img src="a.png">)" << false;
        QTest::newRow("Input") << "<Input type=text>" << false;
        QTest::newRow("wbr") << "<wbr>" << false;
        QTest::newRow("self-closing x/") << "<x/>" << false;
        QTest::newRow("self-closing x /") << "<x />" << false;
        QTest::newRow("span") << "<span>" << true;
        QTest::newRow("brx") << "<brx>" << true;
        QTest::newRow("Kelvin sign is not k") << u"<trac\u212A>"_s << true;
        QTest::newRow("slash not at the end") << "<a href=/x>" << true;
    }

    void voidAndSelfClosingTagsKeepTheDepth()
    {
        QFETCH(QString, tag);
        QFETCH(bool, raisesDepth);
        const QStringList lines = prettyPrintHtml("<div>" + tag + "<p>a</p></div>").split(u'\n');
        QCOMPARE(lines.size(), 6);
        QCOMPARE(lines[1], "  " + tag);
        QCOMPARE(indentationOf(lines[2]), raisesDepth ? 4 : 2);
        QCOMPARE(lines[2].trimmed(), "<p>");
    }

    // `opens` unclosed <div>s, then `closes` </div>s, then one text line.
    void depthLimits_data()
    {
        QTest::addColumn<int>("opens");
        QTest::addColumn<int>("closes");
        QTest::addColumn<int>("lastTagIndent");
        QTest::addColumn<int>("textIndent");
        QTest::newRow("48 open: the 48th at 47 units") << 48 << 0 << 94 << 96;
        QTest::newRow("49 open: the 49th at 48 units") << 49 << 0 << 96 << 96;
        QTest::newRow("50 open: the 50th still at 48 units") << 50 << 0 << 96 << 96;
        QTest::newRow("100 open, 1 close: depth 64") << 100 << 1 << 96 << 96;
        QTest::newRow("100 open, 17 closes: depth 48") << 100 << 17 << 96 << 96;
        QTest::newRow("100 open, 18 closes: depth 47") << 100 << 18 << 94 << 94;
        QTest::newRow("100 open, 64 closes: depth 1") << 100 << 64 << 2 << 2;
        QTest::newRow("100 open, 65 closes: depth 0") << 100 << 65 << 0 << 0;
        QTest::newRow("3 open, 5 closes: never negative") << 3 << 5 << 0 << 0;
    }

    void depthLimits()
    {
        QFETCH(int, opens);
        QFETCH(int, closes);
        QFETCH(int, lastTagIndent);
        QFETCH(int, textIndent);
        const QStringList lines =
            prettyPrintHtml(QString("<div>").repeated(opens) + QString("</div>").repeated(closes) + "x").split(u'\n');
        QCOMPARE(lines.size(), opens + closes + 1);
        QCOMPARE(indentationOf(lines[lines.size() - 2]), lastTagIndent);
        QCOMPARE(lines.last(), QString(textIndent, u' ') + "x");
    }

    void tokenize_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QStringList>("tokens");
        QTest::newRow("text and tags") << "a<b>c</b>"
                                       << QStringList{"text  [a]", "openTag b [<b>]", "text  [c]", "closeTag b [</b>]"};
        QTest::newRow("declarations") << "<!-- x --><!DOCTYPE html><![CDATA[y]]>"
                                      << QStringList{"comment  [<!-- x -->]", "doctype  [<!DOCTYPE html>]",
                                                     "doctype  [<![CDATA[y]]>]"};
        QTest::newRow("quoted >") << "<a title=\"a>b\">" << QStringList{"openTag a [<a title=\"a>b\">]"};
        QTest::newRow("name after white space") << "</ DIV >" << QStringList{"closeTag DIV [</ DIV >]"};
        QTest::newRow("no-break space ends a name") << u"<a\u00A0b>"_s << QStringList{u"openTag a [<a\u00A0b>]"_s};
        QTest::newRow("no name after < /") << "< /x>" << QStringList{"openTag  [< /x>]"};
        QTest::newRow("< in text") << "x < y" << QStringList{"text  [x ]", "openTag y [< y]"};
        QTest::newRow("lone <") << "<" << QStringList{"openTag  [<]"};
        QTest::newRow("lone </") << "</" << QStringList{"closeTag  [</]"};
        QTest::newRow("lone <!") << "<!" << QStringList{"doctype  [<!]"};
        QTest::newRow("lone <!--") << "<!--" << QStringList{"comment  [<!--]"};
        QTest::newRow("lone surrogate name") << u"<\xD800>"_s << QStringList{u"openTag \xD800 [<\xD800>]"_s};
    }

    void tokenize()
    {
        QFETCH(QString, html);
        QFETCH(QStringList, tokens);
        const QList<HtmlToken> actual = internal::tokenize(html);
        QStringList described;
        for (const HtmlToken& token : actual) {
            described << describe(token);
        }
        QCOMPARE(described, tokens);
        QCOMPARE(joined(actual), html);
    }

    void tokensRoundTrip_data()
    {
        QTest::addColumn<QString>("html");
        QTest::newRow("page") << "<!DOCTYPE html><html lang=en><head><style>a > b { x: '<' }</style></head>"
                                 "<body class='it\"s'><!-- c --><p>1 < 2 && 3 > 2</p><br/>\n</body></html>";
        QTest::newRow("unterminated quote") << "<p title=\"never closed>text</p>";
        QTest::newRow("comment inside a tag") << "<a <!-- b -->>";
        QTest::newRow("nested openers") << "<<<!<!--<!>>>--";
        QTest::newRow("null and surrogates") << QString(u"\0<a\xDC00\xD800>\0"_s);
    }

    void tokensRoundTrip()
    {
        QFETCH(QString, html);
        const QList<HtmlToken> tokens = internal::tokenize(html);
        QCOMPARE(joined(tokens), html);
        for (const HtmlToken& token : tokens) {
            QVERIFY2(!token.text.isEmpty(), qPrintable(describe(token)));
        }
    }

    void findTagEnd_data()
    {
        QTest::addColumn<QString>("s");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("end");
        QTest::newRow("plain") << "<a>" << 1 << 2;
        QTest::newRow("> in double quotes") << R"(<a title="x>y">)" << 1 << 14;
        QTest::newRow("> in apostrophes") << "<a b='>'>" << 1 << 8;
        QTest::newRow("apostrophe inside double quotes") << R"(<a b="it's">)" << 1 << 11;
        QTest::newRow("quote opens outside values") << R"(<a "b>" c>)" << 1 << 9;
        QTest::newRow("unclosed apostrophe") << "<p class=it's>" << 1 << -1;
        QTest::newRow("unclosed double quote") << "<a b=\"x>" << 1 << -1;
        QTest::newRow("from past the end") << "<a>" << 3 << -1;
        QTest::newRow("from the last >") << "<a>>" << 3 << 3;
    }

    void findTagEnd()
    {
        QFETCH(QString, s);
        QFETCH(int, from);
        QFETCH(int, end);
        QCOMPARE(internal::findTagEnd(s, from), end);
    }

    // The scanners' hand-written white-space test must agree with the pattern class everything
    // else uses for JavaScript's \s.
    void whitespaceMatchesTheJavaScriptClass()
    {
        const QRegularExpression whitespace(QStringLiteral("^[%1]\\z").arg(QLatin1String(kJsWhitespaceClass)));
        QVERIFY(whitespace.isValid());
        for (char32_t c = 0; c <= 0xFFFF; ++c) {
            if (QChar::isSurrogate(c)) {
                QVERIFY(!isJsWhitespace(char16_t(c)));
                continue;
            }
            const char16_t unit = char16_t(c);
            QVERIFY2(isJsWhitespace(unit) == whitespace.match(QString(QChar(unit))).hasMatch(),
                     qPrintable(QString::number(c, 16)));
        }
    }

    // The developer panel runs the printer on worker threads; results must not depend on that.
    void sameResultOnWorkerThreads()
    {
        QStringList pages;
        for (int i = 0; i < 16; ++i) {
            pages << QString("<section><h1>Title %1</h1>").arg(i) + QString("<div><p>t</p>").repeated(i * 40) +
                         "<!-- end --></section>";
        }
        const QStringList inParallel =
            QtConcurrent::blockingMapped(pages, [](const QString& page) { return prettyPrintHtml(page); });
        for (int i = 0; i < pages.size(); ++i) {
            QCOMPARE(inParallel[i], prettyPrintHtml(pages[i]));
        }
    }
};

QTEST_GUILESS_MAIN(TestHtmlPrettyPrint)
#include "test_html_pretty_print.moc"

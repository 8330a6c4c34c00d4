#include "dev/html_highlight.h"

#include <QtTest>

using namespace brindle;

namespace {

// The role whose colour a span carries; every colour of the light palette is distinct.
QString roleOf(const QColor& color)
{
    const HtmlHighlightPalette& p = HtmlHighlightPalette::light();
    const std::pair<const QColor*, const char*> roles[] = {
        {&p.text, "text"},
        {&p.punctuation, "punctuation"},
        {&p.tagName, "tagName"},
        {&p.attributeName, "attributeName"},
        {&p.attributeValue, "attributeValue"},
        {&p.comment, "comment"},
        {&p.doctype, "doctype"},
    };
    for (const auto& [roleColor, name] : roles) {
        if (*roleColor == color) {
            return QLatin1String(name);
        }
    }
    return color.name(QColor::HexArgb);
}

// "role[ weight][ italic] [text]" for each span, in order.
QStringList describe(const HtmlHighlightedLine& line)
{
    QStringList spans;
    for (const HtmlHighlightSpan& span : line.spans) {
        QString d = roleOf(span.color);
        if (span.weight != 0) {
            d += u' ' + QString::number(span.weight);
        }
        if (span.italic) {
            d += QStringLiteral(" italic");
        }
        spans << QStringLiteral("%1 [%2]").arg(d, line.spanText(span));
    }
    return spans;
}

} // namespace

class TestHtmlHighlight : public QObject {
    Q_OBJECT

private slots:
    void highlight_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("spans");
        QTest::newRow("empty line keeps its height") << "" << QStringList{"text [ ]"};
        QTest::newRow("indented tag with attribute")
            << R"(    <div class="a">)" << QStringList{"text [    ]",
                                                       "punctuation 500 [<]",
                                                       "tagName 600 [div]",
                                                       "text 500 [ ]",
                                                       "attributeName 500 [class]",
                                                       "punctuation 500 [=]",
                                                       "attributeValue 500 [\"a\"]",
                                                       "punctuation 500 [>]"};
        QTest::newRow("self-closing") << "<br/>"
                                      << QStringList{"punctuation 500 [<]", "tagName 600 [br]", "punctuation 500 [/>]"};
        QTest::newRow("closing tag") << "</p>"
                                     << QStringList{"punctuation 500 [</]", "tagName 600 [p]", "punctuation 500 [>]"};
        QTest::newRow("attribute without value")
            << "<input disabled>"
            << QStringList{"punctuation 500 [<]", "tagName 600 [input]", "text 500 [ ]", "attributeName 500 [disabled]",
                           "punctuation 500 [>]"};
        QTest::newRow("apostrophe value with a space")
            << "<a title='x y'>"
            << QStringList{"punctuation 500 [<]",       "tagName 600 [a]",     "text 500 [ ]",
                           "attributeName 500 [title]", "punctuation 500 [=]", "attributeValue 500 ['x y']",
                           "punctuation 500 [>]"};
        QTest::newRow("value cut at the end of the line")
            << "<a title=\"open"
            << QStringList{"punctuation 500 [<]",       "tagName 600 [a]",     "text 500 [ ]",
                           "attributeName 500 [title]", "punctuation 500 [=]", "attributeValue 500 [\"open]"};
        QTest::newRow("continued tag is text") << "b\">" << QStringList{"text [b\">]"};
        QTest::newRow("comment") << "<!-- x -->" << QStringList{"comment italic [<!-- x -->]"};
        QTest::newRow("unterminated comment") << "<!-->x" << QStringList{"comment italic [<!-->x]"};
        QTest::newRow("doctype") << "<!DOCTYPE html>" << QStringList{"doctype [<!DOCTYPE html>]"};
        QTest::newRow("text then tag") << "Hi <b>"
                                       << QStringList{"text [Hi ]", "punctuation 500 [<]", "tagName 600 [b]",
                                                      "punctuation 500 [>]"};
        QTest::newRow("leading white space then text") << "  x" << QStringList{"text [  ]", "text [x]"};
        QTest::newRow("mixed line") << "<p>a<!--c-->b</p>"
                                    << QStringList{"punctuation 500 [<]",       "tagName 600 [p]",
                                                   "punctuation 500 [>]",       "text [a]",
                                                   "comment italic [<!--c-->]", "text [b]",
                                                   "punctuation 500 [</]",      "tagName 600 [p]",
                                                   "punctuation 500 [>]"};
        QTest::newRow("spaces before the name, one span each")
            << "<  div>"
            << QStringList{"punctuation 500 [<]", "text 500 [ ]", "text 500 [ ]", "tagName 600 [div]",
                           "punctuation 500 [>]"};
        QTest::newRow("white space around =")
            << "<a b = c>" << QStringList{"punctuation 500 [<]",   "tagName 600 [a]",        "text 500 [ ]",
                                          "attributeName 500 [b]", "text 500 [ ]",           "punctuation 500 [=]",
                                          "text 500 [ ]",          "attributeValue 500 [c]", "punctuation 500 [>]"};
        QTest::newRow("tab stays in an unquoted value")
            << "<a b=c\td>" << QStringList{"punctuation 500 [<]",   "tagName 600 [a]",     "text 500 [ ]",
                                           "attributeName 500 [b]", "punctuation 500 [=]", "attributeValue 500 [c\td]",
                                           "punctuation 500 [>]"};
        QTest::newRow("slashes in an unquoted path")
            << "<a href=/x/y>"
            << QStringList{"punctuation 500 [<]",      "tagName 600 [a]",     "text 500 [ ]",
                           "attributeName 500 [href]", "punctuation 500 [=]", "punctuation 500 [/]",
                           "attributeName 500 [x]",    "punctuation 500 [/]", "attributeName 500 [y]",
                           "punctuation 500 [>]"};
        QTest::newRow("= without a name")
            << "<a =x>" << QStringList{"punctuation 500 [<]", "tagName 600 [a]",        "text 500 [ ]",
                                       "punctuation 500 [=]", "attributeValue 500 [x]", "punctuation 500 [>]"};
        QTest::newRow("quoted > stays in the tag")
            << "<a b='>'>c" << QStringList{"punctuation 500 [<]", "tagName 600 [a]",
                                           "text 500 [ ]",        "attributeName 500 [b]",
                                           "punctuation 500 [=]", "attributeValue 500 ['>']",
                                           "punctuation 500 [>]", "text [c]"};
        QTest::newRow("lone <") << "<" << QStringList{"punctuation 500 [<]"};
    }

    void highlight()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, spans);
        const HtmlHighlightedLine highlighted = highlightHtmlLine(line, HtmlHighlightPalette::light());
        QCOMPARE(describe(highlighted), spans);
        QString joined;
        for (const HtmlHighlightSpan& span : highlighted.spans) {
            joined += highlighted.spanText(span);
        }
        QCOMPARE(joined, line.isEmpty() ? QString(" ") : line);
    }

    void darkPaletteOnlyForDarkThemes()
    {
        QCOMPARE(HtmlHighlightPalette::of(true).text, QColor::fromRgba(0xFFF2EDF6));
        QCOMPARE(HtmlHighlightPalette::of(true).tagName, QColor::fromRgba(0xFFB7C7FF));
        QCOMPARE(HtmlHighlightPalette::of(false).text, QColor::fromRgba(0xFF28313D));
        QCOMPARE(HtmlHighlightPalette::of(false).tagName, QColor::fromRgba(0xFF5B7CDA));
        const HtmlHighlightedLine dark = highlightHtmlLine("<b>", HtmlHighlightPalette::dark());
        QCOMPARE(dark.spans.size(), 3);
        QCOMPARE(dark.spans[1].color, HtmlHighlightPalette::dark().tagName);
        QCOMPARE(dark.spans[1].weight, 600);
    }
};

QTEST_GUILESS_MAIN(TestHtmlHighlight)
#include "test_html_highlight.moc"

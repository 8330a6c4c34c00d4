#pragma once

#include "html_highlight_palette.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringView>

namespace brindle {

// One coloured piece of a highlighted line. Only colour, weight and slant are set; family, size
// and line height come from the view's base style.
struct HtmlHighlightSpan {
    qsizetype start = 0; // into HtmlHighlightedLine::text, in UTF-16 code units
    qsizetype length = 0;
    QColor color;
    int weight = 0; // 0: the base style's weight
    bool italic = false;
};

// A styled run for one listing line: the spans are in order, never empty, and together cover
// `text` exactly.
struct HtmlHighlightedLine {
    QString text; // the line itself, or one space for an empty line so that its row keeps its height
    QList<HtmlHighlightSpan> spans;

    QStringView spanText(const HtmlHighlightSpan& span) const
    {
        return QStringView(text).sliced(span.start, span.length);
    }
};

// Colours one line of the pretty-printed listing by token class. No state carries over between
// lines: a tag or comment split across lines is coloured line by line as if each stood alone.
HtmlHighlightedLine highlightHtmlLine(const QString& line, const HtmlHighlightPalette& palette);

} // namespace brindle

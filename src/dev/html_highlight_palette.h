#pragma once

#include <QColor>
#include <QObject>

namespace brindle {

// The colours of the highlighted page source, one per token class, for each brightness.
struct HtmlHighlightPalette {
    Q_GADGET
    Q_PROPERTY(QColor text MEMBER text CONSTANT)
    Q_PROPERTY(QColor punctuation MEMBER punctuation CONSTANT)
    Q_PROPERTY(QColor tagName MEMBER tagName CONSTANT)
    Q_PROPERTY(QColor attributeName MEMBER attributeName CONSTANT)
    Q_PROPERTY(QColor attributeValue MEMBER attributeValue CONSTANT)
    Q_PROPERTY(QColor comment MEMBER comment CONSTANT)
    Q_PROPERTY(QColor doctype MEMBER doctype CONSTANT)
    Q_PROPERTY(QColor lineNumber MEMBER lineNumber CONSTANT)

public:
    QColor text;           // running text, white space, the base colour of a line
    QColor punctuation;    // < </ > /> and = inside tags
    QColor tagName;        // element names
    QColor attributeName;  // attribute names
    QColor attributeValue; // attribute values, quotes included
    QColor comment;        // <!-- ... --> (drawn in italics)
    QColor doctype;        // other <! ... > declarations
    QColor lineNumber;     // the source view's line-number gutter

    static const HtmlHighlightPalette& light();
    static const HtmlHighlightPalette& dark();
    static const HtmlHighlightPalette& of(bool isDark) { return isDark ? dark() : light(); }
};

} // namespace brindle

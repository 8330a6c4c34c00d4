#include "source_line_view.h"

#include "dev/html_highlight_palette.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <cmath>

namespace brindle {
namespace {

QFont listingFont(qreal points)
{
    QFont font;
    font.setFamilies({QStringLiteral("Consolas"), QStringLiteral("Courier New"), QStringLiteral("monospace")});
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(points);
    return font;
}

// Characters laid out on each side of the visible ones, so that glyphs wider than the estimate
// (a character of another script in the fallback font) do not leave the edge bare.
constexpr qsizetype kColumnMargin = 16;

} // namespace

QFont SourceLineView::codeFont() { return listingFont(12.5); }

QFont SourceLineView::numberFont() { return listingFont(11.5); }

qreal SourceLineView::rowHeight()
{
    static const qreal height = std::ceil(QFontInfo(codeFont()).pixelSize() * 1.5);
    return height;
}

SourceLineView::SourceLineView(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setImplicitHeight(rowHeight());
    setAntialiasing(true);
}

qreal SourceLineView::characterWidth() const
{
    static const qreal width = QFontMetricsF(codeFont()).horizontalAdvance(QLatin1Char('0'));
    return width;
}

void SourceLineView::setNumber(const QString& number)
{
    if (number != m_number) {
        m_number = number;
        emit numberChanged();
        update();
    }
}

void SourceLineView::setText(const QString& text)
{
    if (text != m_text) {
        m_text = text;
        rehighlight();
        emit textChanged();
        update();
    }
}

void SourceLineView::setDark(bool dark)
{
    if (dark != m_dark) {
        m_dark = dark;
        rehighlight();
        emit darkChanged();
        update();
    }
}

void SourceLineView::setGutterWidth(qreal width)
{
    if (width != m_gutterWidth) {
        m_gutterWidth = width;
        emit gutterWidthChanged();
        update();
    }
}

void SourceLineView::setScrollX(qreal x)
{
    if (x != m_scrollX) {
        m_scrollX = x;
        emit scrollXChanged();
        update();
    }
}

void SourceLineView::setSelectionStart(int column)
{
    if (column != m_selectionStart) {
        m_selectionStart = column;
        emit selectionChanged();
        update();
    }
}

void SourceLineView::setSelectionEnd(int column)
{
    if (column != m_selectionEnd) {
        m_selectionEnd = column;
        emit selectionChanged();
        update();
    }
}

void SourceLineView::rehighlight() { m_highlighted = highlightHtmlLine(m_text, HtmlHighlightPalette::of(m_dark)); }

std::pair<qsizetype, qsizetype> SourceLineView::visibleColumns() const
{
    const qsizetype length = m_highlighted.text.size();
    const qreal advance = characterWidth();
    const auto first = static_cast<qsizetype>(std::floor(m_scrollX / advance)) - kColumnMargin;
    const auto last = static_cast<qsizetype>(std::ceil((m_scrollX + width()) / advance)) + kColumnMargin;
    return {std::clamp<qsizetype>(first, 0, length), std::clamp<qsizetype>(last, 0, length)};
}

qreal SourceLineView::layoutVisible(QTextLayout& layout, qsizetype first, qsizetype last) const
{
    layout.setFont(codeFont());
    layout.setText(m_highlighted.text.sliced(first, last - first));
    QList<QTextLayout::FormatRange> formats;
    for (const HtmlHighlightSpan& span : m_highlighted.spans) {
        const qsizetype from = std::max(span.start, first);
        const qsizetype to = std::min(span.start + span.length, last);
        if (from >= to) {
            continue;
        }
        QTextLayout::FormatRange range;
        range.start = static_cast<int>(from - first);
        range.length = static_cast<int>(to - from);
        range.format.setForeground(span.color);
        if (span.weight != 0) {
            range.format.setFontWeight(span.weight);
        }
        range.format.setFontItalic(span.italic);
        formats.append(range);
    }
    layout.setFormats(formats);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setLineWidth(std::numeric_limits<int>::max() / 4);
        line.setPosition({0, 0});
    }
    layout.endLayout();
    return textLeft() - m_scrollX + static_cast<qreal>(first) * characterWidth();
}

int SourceLineView::columnAt(qreal x) const
{
    const auto [first, last] = visibleColumns();
    QTextLayout layout;
    const qreal origin = layoutVisible(layout, first, last);
    if (layout.lineCount() == 0) {
        return 0;
    }
    const int column = layout.lineAt(0).xToCursor(x - origin, QTextLine::CursorBetweenCharacters);
    // The one space that stands in for an empty line is no column of the line.
    return std::min(static_cast<int>(first) + column, static_cast<int>(m_text.size()));
}

void SourceLineView::paint(QPainter* painter)
{
    const HtmlHighlightPalette& palette = HtmlHighlightPalette::of(m_dark);

    painter->setFont(numberFont());
    painter->setPen(palette.lineNumber);
    painter->drawText(QRectF(0, 0, m_gutterWidth, height()), Qt::AlignRight | Qt::AlignVCenter, m_number);

    const qreal left = textLeft();
    painter->setClipRect(QRectF(left, 0, std::max<qreal>(0, width() - left), height()));
    const auto [first, last] = visibleColumns();
    QTextLayout layout;
    const qreal origin = layoutVisible(layout, first, last);
    if (layout.lineCount() == 0) {
        return;
    }
    const QTextLine line = layout.lineAt(0);
    const qreal top = (height() - line.height()) / 2;

    QList<QTextLayout::FormatRange> selections;
    if (m_selectionStart >= 0 && m_selectionEnd > m_selectionStart) {
        const QColor fill = m_dark ? QColor(0x3A, 0x4F, 0x7A) : QColor(0xC8, 0xDA, 0xFF);
        const qsizetype from = std::clamp<qsizetype>(m_selectionStart, first, last);
        const qsizetype to = std::clamp<qsizetype>(m_selectionEnd, first, last);
        if (to > from) {
            QTextLayout::FormatRange range;
            range.start = static_cast<int>(from - first);
            range.length = static_cast<int>(to - from);
            range.format.setBackground(fill);
            selections.append(range);
        }
        // The line feed is selected too: a narrow mark after the line's end shows it.
        if (m_selectionEnd > m_text.size() && last == m_highlighted.text.size()) {
            const qreal end = origin + line.cursorToX(static_cast<int>(m_text.size() - first));
            painter->fillRect(QRectF(end, top, characterWidth() / 2, line.height()), fill);
        }
    }
    layout.draw(painter, {origin, top}, selections);
}

} // namespace brindle

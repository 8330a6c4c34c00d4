#pragma once

#include "dev/html_highlight.h"

#include <QFont>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class QTextLayout;

namespace brindle {

// One row of the page-source listing: the line number right-aligned in a gutter that stays put,
// a 12-pixel gap, then the line coloured by token class, scrolled sideways by `scrollX`, with
// the selected columns behind it. Only the part of a long line that is in view is laid out, so
// a line of a whole minified script costs no more than a short one.
class SourceLineView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString number READ number WRITE setNumber NOTIFY numberChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY darkChanged)
    Q_PROPERTY(qreal gutterWidth READ gutterWidth WRITE setGutterWidth NOTIFY gutterWidthChanged)
    Q_PROPERTY(qreal scrollX READ scrollX WRITE setScrollX NOTIFY scrollXChanged)
    Q_PROPERTY(int selectionStart READ selectionStart WRITE setSelectionStart NOTIFY selectionChanged)
    Q_PROPERTY(int selectionEnd READ selectionEnd WRITE setSelectionEnd NOTIFY selectionChanged)
    // Where the line's first character sits when not scrolled, and the width of one character.
    Q_PROPERTY(qreal textLeft READ textLeft NOTIFY gutterWidthChanged)
    Q_PROPERTY(qreal characterWidth READ characterWidth CONSTANT)

public:
    static constexpr qreal kGap = 12;
    // The fonts of the listing: "Consolas", then "Courier New", then the system's monospace.
    static QFont codeFont();
    static QFont numberFont();
    // Rows are 1.5 times the code font's size high.
    static qreal rowHeight();

    explicit SourceLineView(QQuickItem* parent = nullptr);

    QString number() const { return m_number; }
    void setNumber(const QString& number);
    QString text() const { return m_text; }
    void setText(const QString& text);
    bool dark() const { return m_dark; }
    void setDark(bool dark);
    qreal gutterWidth() const { return m_gutterWidth; }
    void setGutterWidth(qreal width);
    qreal scrollX() const { return m_scrollX; }
    void setScrollX(qreal x);
    int selectionStart() const { return m_selectionStart; }
    void setSelectionStart(int column);
    int selectionEnd() const { return m_selectionEnd; }
    void setSelectionEnd(int column);
    qreal textLeft() const { return m_gutterWidth + kGap; }
    qreal characterWidth() const;

    // The column nearest to x (in this item's coordinates), between characters.
    Q_INVOKABLE int columnAt(qreal x) const;

    void paint(QPainter* painter) override;

signals:
    void numberChanged();
    void textChanged();
    void darkChanged();
    void gutterWidthChanged();
    void scrollXChanged();
    void selectionChanged();

private:
    // The columns [first, last) that are in view, with a margin.
    std::pair<qsizetype, qsizetype> visibleColumns() const;
    // Lays out the visible columns; gives the x where column `first` starts.
    qreal layoutVisible(QTextLayout& layout, qsizetype first, qsizetype last) const;
    void rehighlight();

    QString m_number;
    QString m_text;
    bool m_dark = false;
    qreal m_gutterWidth = 0;
    qreal m_scrollX = 0;
    int m_selectionStart = -1;
    int m_selectionEnd = -1;
    HtmlHighlightedLine m_highlighted;
};

} // namespace brindle

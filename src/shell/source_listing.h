#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace brindle {

// The lines of the page-source listing for a virtualised list (roles `number`, the line number
// padded for the gutter, and `line`), with a text selection that may run across lines and the
// clipboard operations on it. The text is split once; rows are sliced from it on demand.
// A large page's listing may first come as its start, the first lines only; until the whole
// follows, the listing is not complete and is neither copied nor selected as a whole.
class SourceListing : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The developer panel owns its listing")
    Q_PROPERTY(int count READ count NOTIFY listingChanged)
    Q_PROPERTY(int gutterDigits READ gutterDigits NOTIFY listingChanged)
    Q_PROPERTY(qreal gutterWidth READ gutterWidth NOTIFY listingChanged)
    Q_PROPERTY(int longestLine READ longestLine NOTIFY listingChanged)
    Q_PROPERTY(bool complete READ complete NOTIFY listingChanged)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY selectionChanged)
    // Bumped on every selection change, so that rows re-read their part of it.
    Q_PROPERTY(int selectionRevision READ selectionRevision NOTIFY selectionChanged)

public:
    // A split listing, built off the event loop (split() is a pure function).
    struct Lines {
        QString text;
        QList<qsizetype> starts; // offset of each line in text; empty text has no lines
        qsizetype longest = 0;   // in UTF-16 code units
    };
    static Lines split(QString text);

    // Digits of the gutter for a listing of this many lines (1 below 10 lines ... 5 from 10,000)
    // and the gutter's width in logical pixels.
    static int gutterDigitsFor(qsizetype lineCount);
    static qreal gutterWidthFor(int digits) { return digits * 7.2 + 12; }

    explicit SourceListing(QObject* parent = nullptr);

    // The whole listing. When it carries on the start shown, the rows are added after the
    // start's, so the view keeps its place and the selection stays.
    void setLines(Lines lines);
    // The first lines of the listing to come.
    void setStart(Lines lines);
    bool complete() const { return m_complete; }
    const QString& text() const { return m_lines.text; }
    int count() const { return static_cast<int>(m_lines.starts.size()); }
    int gutterDigits() const { return gutterDigitsFor(count()); }
    qreal gutterWidth() const { return gutterWidthFor(gutterDigits()); }
    int longestLine() const { return static_cast<int>(m_lines.longest); }
    QString line(int index) const;

    // The selection from the anchor to the given point; columns are clamped to their lines.
    Q_INVOKABLE void select(int anchorLine, int anchorColumn, int line, int column);
    Q_INVOKABLE void selectAll();
    Q_INVOKABLE void clearSelection();
    bool hasSelection() const { return m_hasSelection && m_from != m_to; }
    int selectionRevision() const { return m_selectionRevision; }
    // The selected columns of one line: [start, end); -1 when the line has none. An end one past
    // the line's length means the line feed after it is selected too.
    Q_INVOKABLE int selectionStartIn(int line) const;
    Q_INVOKABLE int selectionEndIn(int line) const;
    Q_INVOKABLE QString selectedText() const;
    Q_INVOKABLE void copySelection() const;
    Q_INVOKABLE void copyAll() const;

    enum Role { NumberRole = Qt::UserRole, LineRole };
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void listingChanged();
    void selectionChanged();

private:
    struct Point {
        int line = 0;
        int column = 0;
        auto operator<=>(const Point&) const = default;
    };
    Point clamped(int line, int column) const;
    qsizetype offsetOf(Point point) const;
    qsizetype lineLength(int index) const;
    void setSelection(Point from, Point to);
    void replaceLines(Lines lines, bool complete);
    bool carriesOn(const Lines& lines) const;

    Lines m_lines;
    bool m_complete = true;
    bool m_hasSelection = false;
    Point m_from; // ordered: m_from <= m_to
    Point m_to;
    int m_selectionRevision = 0;
};

} // namespace brindle

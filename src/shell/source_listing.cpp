#include "source_listing.h"

#include <QClipboard>
#include <QGuiApplication>

namespace brindle {

SourceListing::Lines SourceListing::split(QString text)
{
    Lines lines;
    if (text.isEmpty()) {
        return lines;
    }
    qsizetype start = 0;
    while (true) {
        lines.starts.append(start);
        const qsizetype feed = text.indexOf(QLatin1Char('\n'), start);
        const qsizetype end = feed < 0 ? text.size() : feed;
        lines.longest = std::max(lines.longest, end - start);
        if (feed < 0) {
            break;
        }
        start = feed + 1;
    }
    lines.text = std::move(text);
    return lines;
}

int SourceListing::gutterDigitsFor(qsizetype lineCount)
{
    if (lineCount < 10) {
        return 1;
    }
    if (lineCount < 100) {
        return 2;
    }
    if (lineCount < 1000) {
        return 3;
    }
    return lineCount < 10000 ? 4 : 5;
}

SourceListing::SourceListing(QObject* parent) : QAbstractListModel(parent) {}

void SourceListing::setLines(Lines lines)
{
    if (!carriesOn(lines)) {
        replaceLines(std::move(lines), true);
        return;
    }
    const int shown = count();
    const int digits = gutterDigits();
    const auto added = static_cast<int>(lines.starts.size()) - shown;
    if (added > 0) {
        beginInsertRows({}, shown, shown + added - 1);
    }
    m_lines = std::move(lines);
    m_complete = true;
    if (added > 0) {
        endInsertRows();
    }
    if (gutterDigits() != digits) {
        emit dataChanged(index(0), index(shown - 1), {NumberRole});
    }
    emit listingChanged();
}

void SourceListing::setStart(Lines lines) { replaceLines(std::move(lines), false); }

void SourceListing::replaceLines(Lines lines, bool complete)
{
    beginResetModel();
    m_lines = std::move(lines);
    m_complete = complete;
    m_hasSelection = false;
    endResetModel();
    emit listingChanged();
    ++m_selectionRevision;
    emit selectionChanged();
}

// Whether `lines` begins with every line of the start shown, the last one included whole.
bool SourceListing::carriesOn(const Lines& lines) const
{
    const QString& shown = m_lines.text;
    return !m_complete && count() > 0 && lines.text.startsWith(shown) &&
           (lines.text.size() == shown.size() || lines.text.at(shown.size()) == QLatin1Char('\n'));
}

qsizetype SourceListing::lineLength(int index) const
{
    const qsizetype start = m_lines.starts.at(index);
    const qsizetype end = index + 1 < m_lines.starts.size() ? m_lines.starts.at(index + 1) - 1 : m_lines.text.size();
    return end - start;
}

QString SourceListing::line(int index) const
{
    if (index < 0 || index >= count()) {
        return {};
    }
    return m_lines.text.sliced(m_lines.starts.at(index), lineLength(index));
}

SourceListing::Point SourceListing::clamped(int line, int column) const
{
    const int last = count() - 1;
    const int row = std::clamp(line, 0, std::max(last, 0));
    return {row, count() == 0 ? 0 : std::clamp(column, 0, static_cast<int>(lineLength(row)))};
}

qsizetype SourceListing::offsetOf(Point point) const
{
    return count() == 0 ? 0 : m_lines.starts.at(point.line) + point.column;
}

void SourceListing::setSelection(Point from, Point to)
{
    if (to < from) {
        std::swap(from, to);
    }
    m_hasSelection = true;
    m_from = from;
    m_to = to;
    ++m_selectionRevision;
    emit selectionChanged();
}

void SourceListing::select(int anchorLine, int anchorColumn, int line, int column)
{
    if (count() == 0) {
        return;
    }
    setSelection(clamped(anchorLine, anchorColumn), clamped(line, column));
}

void SourceListing::selectAll()
{
    if (count() == 0 || !m_complete) {
        return;
    }
    setSelection({0, 0}, clamped(count() - 1, std::numeric_limits<int>::max()));
}

void SourceListing::clearSelection()
{
    if (!m_hasSelection) {
        return;
    }
    m_hasSelection = false;
    ++m_selectionRevision;
    emit selectionChanged();
}

int SourceListing::selectionStartIn(int line) const
{
    if (!hasSelection() || line < m_from.line || line > m_to.line) {
        return -1;
    }
    return line == m_from.line ? m_from.column : 0;
}

int SourceListing::selectionEndIn(int line) const
{
    if (!hasSelection() || line < m_from.line || line > m_to.line) {
        return -1;
    }
    return line == m_to.line ? m_to.column : static_cast<int>(lineLength(line)) + 1;
}

QString SourceListing::selectedText() const
{
    if (!hasSelection()) {
        return {};
    }
    const qsizetype from = offsetOf(m_from);
    return m_lines.text.sliced(from, offsetOf(m_to) - from);
}

void SourceListing::copySelection() const
{
    if (hasSelection()) {
        QGuiApplication::clipboard()->setText(selectedText());
    }
}

void SourceListing::copyAll() const
{
    if (m_complete && !m_lines.text.isEmpty()) {
        QGuiApplication::clipboard()->setText(m_lines.text);
    }
}

int SourceListing::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant SourceListing::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count()) {
        return {};
    }
    if (role == NumberRole) {
        return QString::number(index.row() + 1).rightJustified(gutterDigits(), QLatin1Char(' '));
    }
    if (role == LineRole) {
        return line(index.row());
    }
    return {};
}

QHash<int, QByteArray> SourceListing::roleNames() const { return {{NumberRole, "number"}, {LineRole, "line"}}; }

} // namespace brindle

#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace brindle {

// A tab the user closed, as it can be opened again: its address and title.
struct ClosedTab {
    QString url;
    QString title;
    bool operator==(const ClosedTab&) const = default;
};

// The tabs closed in this run, newest on top, for "reopen closed tab". Kept in memory only, and
// only the newest kLimit: older ones fall off the bottom. Home tabs are not kept (a new tab
// brings the same back).
class ClosedTabStack {
public:
    static constexpr qsizetype kLimit = 25;

    void push(const ClosedTab& tab);
    std::optional<ClosedTab> pop();
    bool isEmpty() const { return m_tabs.isEmpty(); }
    qsizetype size() const { return m_tabs.size(); }

private:
    QList<ClosedTab> m_tabs;
};

} // namespace brindle

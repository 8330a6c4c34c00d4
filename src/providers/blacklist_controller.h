#pragma once

#include "list_controller.h"

namespace brindle {

// A site whose pop-ups and navigations are refused.
struct BlacklistEntry {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id CONSTANT)
    Q_PROPERTY(QString host MEMBER host CONSTANT)
    Q_PROPERTY(QString pattern READ patternText CONSTANT)
    Q_PROPERTY(qint64 createdAt MEMBER createdAt CONSTANT)

public:
    qint64 id = 0;
    QString host;                   // lower case
    std::optional<QString> pattern; // the pop-up address that led to the block
    qint64 createdAt = 0;

    static BlacklistEntry fromRow(const BlacklistRow& row) { return {row.id, row.host, row.pattern, row.createdAt}; }
    bool operator==(const BlacklistEntry&) const = default;

private:
    QString patternText() const { return pattern.value_or(QString()); }
};

// The pop-up block list, newest first, for the screens that show and edit it, and the lookup
// that navigations and pop-ups are decided by.
class BlacklistController : public brindle::ListController, public RecordListHolder<BlacklistEntry> {
    Q_OBJECT

public:
    explicit BlacklistController(QObject* parent = nullptr);

    RecordListModelBase* model() override { return &m_model; }
    void reload() override;
    // Stores the host in lower case; a host already listed keeps its first entry.
    void blockForever(const QString& host, const std::optional<QString>& pattern);
    void unblock(qint64 id);
    void clear();
    // Whether navigations to `host` (lower case) are refused. Asks the database, not the list
    // published here, so that a page never waits for a reload of the whole list.
    bool isBlocked(const QString& host) const;

private:
    RecordListModel<BlacklistEntry> m_model;
};

} // namespace brindle

#include "blacklist_controller.h"

#include "core/local_db.h"

namespace brindle {

BlacklistController::BlacklistController(QObject* parent) : ListController(parent) { reloadLater(); }

void BlacklistController::reload()
{
    QList<BlacklistEntry> entries;
    for (const BlacklistRow& row : LocalDb::listBlacklist()) {
        entries.append(BlacklistEntry::fromRow(row));
    }
    replace(this, m_model, std::move(entries));
}

void BlacklistController::blockForever(const QString& host, const std::optional<QString>& pattern)
{
    LocalDb::addBlacklist(host, pattern);
    reload();
}

void BlacklistController::unblock(qint64 id)
{
    LocalDb::removeBlacklist(id);
    reload();
}

void BlacklistController::clear()
{
    LocalDb::clearBlacklist();
    reload();
}

bool BlacklistController::isBlocked(const QString& host) const { return LocalDb::isBlacklisted(host); }

} // namespace brindle

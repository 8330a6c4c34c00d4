#include "secure_key_store.h"

namespace brindle {

void InMemoryKeyStore::requireAvailable() const
{
    if (!m_available) {
        throw KeyStoreUnavailable(QStringLiteral("The secure key store is not available"));
    }
}

QCoro::Task<std::optional<QString>> InMemoryKeyStore::read(QString name)
{
    requireAvailable();
    const auto found = m_entries.constFind(name);
    co_return found == m_entries.cend() ? std::nullopt : std::optional<QString>(*found);
}

QCoro::Task<> InMemoryKeyStore::write(QString name, QString value)
{
    requireAvailable();
    m_entries.insert(name, value);
    co_return;
}

QCoro::Task<> InMemoryKeyStore::remove(QString name)
{
    requireAvailable();
    m_entries.remove(name);
    co_return;
}

} // namespace brindle

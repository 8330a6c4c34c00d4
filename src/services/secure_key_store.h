#pragma once

#include "core/errors.h"

#include <QCoroTask>
#include <QHash>
#include <QString>
#include <optional>

namespace brindle {

// The operating system's secret store could not be reached or refused to answer (no keyring
// service, access denied, no answer in time). Callers treat it as "this device keeps no secrets".
class KeyStoreUnavailable : public BrindleError {
public:
    using BrindleError::BrindleError;
};

// One place for short secret texts that outlive the program, such as the vault's data key.
// Every operation throws KeyStoreUnavailable when the store cannot be used.
class SecureKeyStore {
public:
    virtual ~SecureKeyStore() = default;

    // The entry's text, or nothing when the store holds no such entry.
    virtual QCoro::Task<std::optional<QString>> read(QString name) = 0;
    virtual QCoro::Task<> write(QString name, QString value) = 0;
    // Removing an entry that does not exist is not an error.
    virtual QCoro::Task<> remove(QString name) = 0;
};

// A key store that lives and dies with the process: for tests, and for a run that must not touch
// the user's real keyring. setAvailable(false) makes it behave like a machine without one.
class InMemoryKeyStore : public SecureKeyStore {
public:
    QCoro::Task<std::optional<QString>> read(QString name) override;
    QCoro::Task<> write(QString name, QString value) override;
    QCoro::Task<> remove(QString name) override;

    void setAvailable(bool available) { m_available = available; }
    bool contains(const QString& name) const { return m_entries.contains(name); }

private:
    void requireAvailable() const;

    QHash<QString, QString> m_entries;
    bool m_available = true;
};

} // namespace brindle

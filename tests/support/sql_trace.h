#pragma once

#include <QStringList>

struct sqlite3;

namespace brindle::test {

// Records every statement SQLite runs on a connection while it is alive.
class SqlTrace {
public:
    explicit SqlTrace(sqlite3* connection);
    ~SqlTrace();

    const QStringList& statements() const { return m_statements; }

private:
    sqlite3* m_connection;
    QStringList m_statements;
};

} // namespace brindle::test

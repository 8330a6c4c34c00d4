#include "sql_trace.h"

#include <sqlite3.h>

namespace brindle::test {
namespace {

int onTrace(unsigned, void* context, void* statement, void*)
{
    auto* statements = static_cast<QStringList*>(context);
    statements->append(QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(statement))));
    return 0;
}

} // namespace

SqlTrace::SqlTrace(sqlite3* connection) : m_connection(connection)
{
    sqlite3_trace_v2(m_connection, SQLITE_TRACE_STMT, onTrace, &m_statements);
}

SqlTrace::~SqlTrace() { sqlite3_trace_v2(m_connection, 0, nullptr, nullptr); }

} // namespace brindle::test

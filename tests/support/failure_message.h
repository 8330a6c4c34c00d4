#pragma once

#include <QString>

namespace brindle::test {

// The message of the Error that `action` throws, or "<no error>" when it throws none, so that
// a table can compare messages whatever happened.
template <typename Error, typename Action> QString messageOf(Action action)
{
    try {
        action();
    } catch (const Error& error) {
        return error.message();
    }
    return QStringLiteral("<no error>");
}

} // namespace brindle::test

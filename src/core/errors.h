#pragma once

#include <QString>
#include <exception>
#include <stdexcept>

// Failures carry the exact user-facing text; screens show message() as it stands.
namespace brindle {

class BrindleError : public std::runtime_error {
public:
    explicit BrindleError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}
    // Every character, a NUL from outside text included (what() would stop at it).
    QString message() const { return m_message; }

private:
    QString m_message;
};

// Bad input from outside: locale files, vault values, backups, downloads.
class FormatError : public BrindleError {
public:
    using BrindleError::BrindleError;
};

// Misuse of an object in the wrong state ("LocalDb.init() not called").
class StateError : public BrindleError {
public:
    using BrindleError::BrindleError;
};

// A file could not be read, written or removed.
class FileError : public BrindleError {
public:
    using BrindleError::BrindleError;
};

class HttpError : public BrindleError {
public:
    using BrindleError::BrindleError;
};

// The text of any caught failure: ours whole, a library's as it reports it.
inline QString failureText(const std::exception& error)
{
    if (const auto* ours = dynamic_cast<const BrindleError*>(&error)) {
        return ours->message();
    }
    return QString::fromUtf8(error.what());
}

} // namespace brindle

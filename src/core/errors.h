#pragma once

#include <QString>
#include <stdexcept>

// Failures carry the exact user-facing text; screens show what() as it stands.
namespace brindle {

class BrindleError : public std::runtime_error {
public:
    explicit BrindleError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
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

} // namespace brindle

#include "updater_arguments.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace brindle::updater {
namespace {

QString required(const QCommandLineParser& parser, const QCommandLineOption& option)
{
    const QString name = option.names().constFirst();
    if (!parser.isSet(option) || parser.value(option).isEmpty()) {
        throw ArgumentError("missing --" + name.toStdString());
    }
    return parser.value(option);
}

// Digits only: a sign, spaces or a hexadecimal prefix would mean the caller is not the browser.
qint64 positiveNumber(const QString& text, const char* what)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 10);
    const bool digitsOnly = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
    if (!ok || !digitsOnly || value <= 0) {
        throw ArgumentError(std::string(what) + " is not a positive decimal number: " + text.toStdString());
    }
    return value;
}

} // namespace

UpdaterArguments parseUpdaterArguments(const QStringList& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption pid(QStringLiteral("pid"), QStringLiteral("Browser process to wait for."),
                                 QStringLiteral("PID"));
    const QCommandLineOption zip(QStringLiteral("zip"), QStringLiteral("Verified release archive."),
                                 QStringLiteral("FILE"));
    const QCommandLineOption target(QStringLiteral("target"), QStringLiteral("Installation folder."),
                                    QStringLiteral("DIR"));
    const QCommandLineOption readyTimeout(QStringLiteral("ready-timeout"),
                                          QStringLiteral("How long the new browser may take to become ready."),
                                          QStringLiteral("MS"));
    const QCommandLineOption profile(QStringLiteral("profile"), QStringLiteral("The browser's profile folder."),
                                     QStringLiteral("DIR"));
    parser.addOptions({pid, zip, target, profile, readyTimeout});
    if (!parser.parse(arguments)) {
        throw ArgumentError(parser.errorText().toStdString());
    }
    if (!parser.positionalArguments().isEmpty()) {
        throw ArgumentError("unexpected argument: " + parser.positionalArguments().constFirst().toStdString());
    }

    UpdaterArguments result;
    result.browserPid = positiveNumber(required(parser, pid), "--pid");

    const QFileInfo archive(required(parser, zip));
    if (!archive.isFile()) {
        throw ArgumentError("archive not found: " + archive.filePath().toStdString());
    }
    result.archivePath = QDir::cleanPath(archive.absoluteFilePath());

    const QFileInfo folder(required(parser, target));
    if (!folder.isDir()) {
        throw ArgumentError("target is not a folder: " + folder.filePath().toStdString());
    }
    // The staging and backup folders are named after the target, so a trailing slash must go.
    result.targetFolder = QDir::cleanPath(folder.absoluteFilePath());

    if (parser.isSet(profile)) {
        const QFileInfo profileFolder(parser.value(profile));
        if (!profileFolder.isDir()) {
            throw ArgumentError("profile is not a folder: " + profileFolder.filePath().toStdString());
        }
        result.profileFolder = QDir::cleanPath(profileFolder.absoluteFilePath());
    }
    if (parser.isSet(readyTimeout)) {
        result.readyTimeout = std::chrono::milliseconds(positiveNumber(parser.value(readyTimeout), "--ready-timeout"));
    }
    return result;
}

QStringList browserProfileArguments(const UpdaterArguments& arguments)
{
    if (arguments.profileFolder.isEmpty()) {
        return {};
    }
    return {QStringLiteral("--profile"), arguments.profileFolder};
}

} // namespace brindle::updater

#include "locale_install.h"

#include "core/clock.h"
#include "core/errors.h"
#include "core/local_db.h"
#include "core/paths.h"
#include "core/safe_names.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <SQLiteCpp/SQLiteCpp.h>

namespace brindle::LocaleInstall {

QString folder()
{
    const QString path = QDir(Paths::appSupportDir()).filePath(QStringLiteral("l10n"));
    if (!QDir().mkpath(path)) {
        throw FileError(QStringLiteral("Could not create the folder %1").arg(path));
    }
    return path;
}

L10nBundle installFromFile(const QString& path)
{
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly)) {
        throw FileError(input.errorString());
    }
    // One byte past the limit is enough for the validation to refuse an oversized file.
    return installFromBytes(input.read(L10nBundle::kMaxFileBytes + 1), path);
}

L10nBundle installFromBytes(const QByteArray& bytes, const QString& source)
{
    const L10nBundle bundle = L10nBundle::parseBytes(bytes, source);
    // The code becomes a file name: nothing but a plain tag may pass.
    if (!isSafeName(bundle.locale())) {
        throw FormatError(QStringLiteral("Invalid locale code"));
    }
    const QString target = QDir(folder()).filePath(bundle.locale() + QStringLiteral(".brl10n"));
    QSaveFile output(target);
    if (!output.open(QIODevice::WriteOnly) || output.write(bytes) != bytes.size() || !output.commit()) {
        throw FileError(output.errorString());
    }
    SQLite::Statement insert(LocalDb::db(),
                             "INSERT OR REPLACE INTO locales (locale, name, path, installed_at) VALUES (?, ?, ?, ?)");
    insert.bind(1, bundle.locale().toStdString());
    insert.bind(2, bundle.name().toStdString());
    insert.bind(3, target.toStdString());
    insert.bind(4, static_cast<int64_t>(Clock::nowMs()));
    insert.exec();
    return bundle;
}

} // namespace brindle::LocaleInstall

#include "l10n_bootstrap.h"

#include "local_db.h"
#include "safe_names.h"
#include "setting_keys.h"

#include <QFile>
#include <SQLiteCpp/SQLiteCpp.h>

namespace brindle {
namespace {

const QString kAssetFolder = QStringLiteral("assets/l10n/");
const QString kEnglishAsset = QStringLiteral("assets/l10n/en.brl10n");

} // namespace

std::optional<L10nBundle> loadSavedLocale(const QString& code)
{
    SQLite::Statement query(LocalDb::db(), "SELECT path FROM locales WHERE locale = ?");
    query.bind(1, code.toStdString());
    while (query.executeStep()) {
        if (query.getColumn(0).isNull()) {
            continue;
        }
        const QString path = QString::fromStdString(query.getColumn(0).getString());
        QFile file(path);
        if (!file.exists()) {
            continue;
        }
        if (!file.open(QIODevice::ReadOnly)) {
            throw std::runtime_error(file.errorString().toStdString());
        }
        return L10nBundle::parseBytes(file.readAll(), path);
    }
    return std::nullopt;
}

L10nBundle bootstrapL10n()
{
    const QString code = LocalDb::getSetting(QString::fromLatin1(settings::kLocale)).value_or(QStringLiteral("en"));
    if (auto installed = loadSavedLocale(code)) {
        return *installed;
    }
    // The setting may come from a restored backup: it names an asset only as a plain tag.
    if (isSafeName(code)) {
        try {
            return L10nBundle::loadAsset(kAssetFolder + code + QStringLiteral(".brl10n"));
        } catch (const std::exception&) {
            // No such asset, or not a valid one: English.
        }
    }
    return L10nBundle::loadAsset(kEnglishAsset);
}

} // namespace brindle

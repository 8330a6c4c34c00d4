// libFuzzer target for restoring a backup into a real database file. The designed answers to a
// bad backup are a FormatError and a failing statement (SQLite::Exception); after either, the
// three tables hold exactly what they held before.
#include "core/errors.h"
#include "core/local_db.h"
#include "core/paths.h"
#include "fuzz_support.h"

#include <QTemporaryDir>
#include <SQLiteCpp/SQLiteCpp.h>
#include <cstddef>
#include <cstdint>

namespace {

using brindle::LocalDb;

// Every row of the tables a backup replaces, as text.
QString contents()
{
    QString text;
    for (const char* table : {"settings", "favorites", "popup_blacklist"}) {
        SQLite::Statement rows(LocalDb::db(), std::string("SELECT * FROM ") + table);
        while (rows.executeStep()) {
            for (int i = 0; i < rows.getColumnCount(); ++i) {
                text += QString::fromStdString(rows.getColumn(i).getString()) + u'\x1f';
            }
            text += u'\n';
        }
    }
    return text;
}

void openProfile()
{
    static QTemporaryDir profile;
    brindle::Paths::setProfile(profile.path());
    LocalDb::init();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool opened = (openProfile(), true);
    brindle::fuzz::require(opened);
    const QString before = contents();
    try {
        LocalDb::importJson(brindle::fuzz::asUtf8(data, size));
    } catch (const brindle::FormatError&) {
        brindle::fuzz::require(contents() == before);
    } catch (const SQLite::Exception&) {
        brindle::fuzz::require(contents() == before);
    }
    return 0;
}

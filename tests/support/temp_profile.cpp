#include "temp_profile.h"

#include "core/local_db.h"
#include "core/paths.h"

namespace brindle::test {

TempProfile::TempProfile()
{
    LocalDb::close();
    Paths::setProfile(m_dir.path());
}

TempProfile::~TempProfile()
{
    LocalDb::close();
    Paths::setProfile(QString());
}

QString TempProfile::databasePath() const { return Paths::databaseFile(); }

void TempProfile::openDb() const { LocalDb::init(); }

} // namespace brindle::test

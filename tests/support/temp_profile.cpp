#include "temp_profile.h"

#include "core/app_config.h"
#include "core/local_db.h"
#include "core/paths.h"
#include "core/service_endpoint.h"

namespace brindle::test {

TempProfile::TempProfile()
{
    LocalDb::close();
    Paths::setProfile(m_dir.path());
    // No test reaches past loopback: what would ask the built-in service (the wallpaper sync at
    // start, say) asks a closed loopback port instead, unless the test named a server of its own.
    if (ServiceEndpoint::base() == QUrl(QString::fromLatin1(config::kDefaultServiceBase))) {
        ServiceEndpoint::setBase(QUrl(QStringLiteral("http://127.0.0.1:9/")));
    }
}

TempProfile::~TempProfile()
{
    LocalDb::close();
    Paths::setProfile(QString());
}

QString TempProfile::databasePath() const { return Paths::databaseFile(); }

void TempProfile::openDb() const { LocalDb::init(); }

} // namespace brindle::test

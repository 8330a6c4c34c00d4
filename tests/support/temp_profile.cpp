#include "temp_profile.h"

#include "core/app_config.h"
#include "core/local_db.h"
#include "core/paths.h"
#include "core/service_endpoint.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace brindle::test {
namespace {

// Whether this process still has a file open under `folder` (Linux lists them in /proc).
bool holdsFilesUnder(const QString& folder)
{
    const QString prefix = folder + QLatin1Char('/');
    const QStringList descriptors = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System);
    for (const QString& descriptor : descriptors) {
        if (QFile::symLinkTarget(QStringLiteral("/proc/self/fd/") + descriptor).startsWith(prefix)) {
            return true;
        }
    }
    return false;
}

} // namespace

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
    // A web profile on disk is closed by the engine on its own threads after the profile object
    // is gone: its stores write their last changes and close their files a little later, and a
    // folder removed before that is written into again. So the folder goes once nothing of this
    // process holds a file in it.
    const QString folder = QFileInfo(m_dir.path()).canonicalFilePath();
    if (!QTest::qWaitFor([&] { return !holdsFilesUnder(folder) && m_dir.remove(); }, kCloseTimeoutMs)) {
        qWarning("The temporary profile %s could not be removed", qPrintable(folder));
    }
}

QString TempProfile::databasePath() const { return Paths::databaseFile(); }

void TempProfile::openDb() const { LocalDb::init(); }

} // namespace brindle::test

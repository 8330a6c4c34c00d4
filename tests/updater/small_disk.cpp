#include "small_disk.h"

#include <QFile>

#ifdef Q_OS_LINUX
#include <sched.h>
#include <sys/mount.h>
#endif

namespace brindle::test::updater {
namespace {

#ifdef Q_OS_LINUX
// Once per process; mounts made afterwards do not reach the rest of the machine.
bool inPrivateMountNamespace()
{
    static const bool entered =
        ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return entered;
}
#endif

} // namespace

std::unique_ptr<SmallDisk> SmallDisk::mount(qint64 bytes)
{
#ifdef Q_OS_LINUX
    std::unique_ptr<SmallDisk> disk(new SmallDisk);
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0700";
    if (!disk->m_mountPoint.isValid() || !inPrivateMountNamespace() ||
        ::mount("tmpfs", QFile::encodeName(disk->path()).constData(), "tmpfs", 0, options.constData()) != 0) {
        return nullptr;
    }
    return disk;
#else
    Q_UNUSED(bytes);
    return nullptr;
#endif
}

SmallDisk::~SmallDisk()
{
#ifdef Q_OS_LINUX
    ::umount2(QFile::encodeName(path()).constData(), MNT_DETACH);
#endif
}

} // namespace brindle::test::updater

#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace brindle::test::updater {

// A small file system of its own (tmpfs), for a disk that fills up. It is mounted in a mount
// namespace private to the test process and the processes it starts, so it cannot outlive them.
class SmallDisk {
public:
    // Null where this machine does not let the tests mount (not root, or no mount namespaces).
    static std::unique_ptr<SmallDisk> mount(qint64 bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    QString path() const { return m_mountPoint.path(); }

private:
    SmallDisk() = default;

    QTemporaryDir m_mountPoint;
};

} // namespace brindle::test::updater

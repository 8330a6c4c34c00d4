#pragma once

#include <QFileSystemWatcher>
#include <QObject>

namespace brindle {

// Follows the system's reduced-motion choice while the program runs, so that loaders stop or
// start flapping as soon as the user changes it. On GTK desktops the choice lives in a settings
// file that is watched; every platform is also asked again by recheck() (the program calls it
// when its window comes back to the front).
class ReducedMotionWatcher : public QObject {
    Q_OBJECT

public:
    explicit ReducedMotionWatcher(QObject* parent = nullptr);

    bool reduceMotion() const { return m_reduceMotion; }

public slots:
    void recheck();

signals:
    void reduceMotionChanged(bool reduceMotion);

private:
    void watchSettingsFile();

    bool m_reduceMotion;
    QFileSystemWatcher m_watcher;
};

} // namespace brindle

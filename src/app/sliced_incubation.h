#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QQmlIncubationController>
#include <QTimer>

namespace brindle {

// Builds asynchronously created QML a few milliseconds at a time, and between slices leaves the
// event loop to whatever else this thread has to do, whether or not a window is showing.
//
// Under the threaded render loop the window's own controller paces building by the frames the
// window draws, so a window that waits for its content before it is shown would wait for ever.
// And the web engine runs its side of a navigation on this thread as a chain of small tasks,
// each posted once the one before has run: building in slices back to back lets one task through
// per slice, so a page asked for while the chrome is built would start loading only once the
// chrome was done. So after each slice the build waits until the thread has had no event for a
// moment: the chain runs through, and when nothing else is waiting the build goes on at once.
class SlicedIncubationController : public QObject, public QQmlIncubationController {
    Q_OBJECT
public:
    explicit SlicedIncubationController(QObject* parent = nullptr);
    ~SlicedIncubationController() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void incubatingObjectCountChanged(int count) override;

private:
    void pause();
    void stopWatching();
    void incubateSlice();

    QTimer m_quiet;
    QElapsedTimer m_pausedFor;
};

} // namespace brindle

#pragma once

#include <QObject>
#include <QQmlIncubationController>
#include <QTimer>

namespace brindle {

// Builds asynchronously created QML a few milliseconds at a time, leaving the event loop free
// for a few milliseconds in between, whether or not a window is showing.
//
// Under the threaded render loop the window's own controller paces building by the frames the
// window draws, so a window that waits for its content before it is shown would wait for ever.
// And the web engine runs its side of a navigation on this thread as a chain of small tasks,
// each posted once the one before has run: building in slices back to back lets one task through
// per slice, so a page asked for while the chrome is built would start loading only once the
// chrome was done. Within a pause the chain runs freely.
class SlicedIncubationController : public QObject, public QQmlIncubationController {
    Q_OBJECT
public:
    explicit SlicedIncubationController(QObject* parent = nullptr);

protected:
    void incubatingObjectCountChanged(int count) override;

private:
    void incubateSlice();

    QTimer m_nextSlice;
};

} // namespace brindle

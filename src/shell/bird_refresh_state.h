#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace brindle {

// The pull-to-refresh indicator over a list: how far the list was pulled down past its start
// and whether a refresh runs, with where and how the bird is drawn for that pair. The list's
// scroll reports come in; refreshRequested() goes out once per refresh, and the owner answers
// with finishRefresh() when its work is done. While refreshing, every scroll report is ignored,
// so a second pull cannot start a second refresh.
class BirdRefreshState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double pull READ pull NOTIFY changed)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY changed)
    Q_PROPERTY(bool birdVisible READ birdVisible NOTIFY changed)
    // Below the safe-area top, in logical pixels.
    Q_PROPERTY(double birdTop READ birdTop NOTIFY changed)
    Q_PROPERTY(double birdOpacity READ birdOpacity NOTIFY changed)
    Q_PROPERTY(double birdScale READ birdScale NOTIFY changed)

public:
    static constexpr double kOverscrollFactor = 0.55;
    static constexpr double kDragFactor = 0.85;
    static constexpr double kMaxPull = 100.8;
    static constexpr double kRefreshPull = 72;
    static constexpr double kRefreshingPull = 48;
    // Up to this pull the bird stays hidden, so a small jiggle shows nothing.
    static constexpr double kHiddenPull = 6;
    // A list scrolled this far into its content has left the start for good: the pull is dropped.
    static constexpr double kStartSlack = 2;

    explicit BirdRefreshState(QObject* parent = nullptr);

    double pull() const { return m_pull; }
    bool refreshing() const { return m_refreshing; }
    bool birdVisible() const { return m_refreshing || m_pull > kHiddenPull; }
    double birdTop() const;
    double birdOpacity() const;
    double birdScale() const;

    // The list was pulled past an edge without moving; `amount` is negative past the start.
    // `position` is how far the list is scrolled into its content (0 at its start).
    void overscroll(double amount, double position);
    // The list moved by `delta` (negative: towards its start) and now stands at `position`.
    void scrollUpdate(double delta, double position);

    // The view's own reports, turned into the two above: its scroll position and how far it is
    // dragged past its bounds (negative past the start).
    Q_INVOKABLE void positionChanged(double position);
    Q_INVOKABLE void overshootChanged(double overshoot);
    // The drag or the movement ended: refresh when pulled far enough, else spring back.
    Q_INVOKABLE void scrollEnd();
    // The refresh the owner was asked for has completed (or failed): the bird goes away.
    Q_INVOKABLE void finishRefresh();

signals:
    void changed();
    void refreshRequested();

private:
    void set(double pull, bool refreshing);
    double progress() const;

    double m_pull = 0;
    bool m_refreshing = false;
    double m_lastPosition = 0;
    double m_lastOvershoot = 0;
};

} // namespace brindle

/*
 * Turns a list's scroll reports into a pull distance and a refreshing flag. positionChanged() and
 * overshootChanged() compute the change since the last report and pass it to scrollUpdate() and
 * overscroll(), which grow or drop the pull. scrollEnd() then starts a refresh or lets go, and
 * each change of the pair goes through set().
 */
#include "bird_refresh_state.h"

#include <algorithm>

namespace brindle {

namespace {

// How far the bird rides down with the pull, and where it rests while refreshing.
constexpr double kBirdBaseTop = 6;
constexpr double kBirdPullRide = 0.4;
constexpr double kBirdRefreshingDrop = 16.8;

} // namespace

BirdRefreshState::BirdRefreshState(QObject* parent) : QObject(parent) {}

double BirdRefreshState::progress() const { return std::clamp(m_pull / kRefreshPull, 0.0, 1.0); }

double BirdRefreshState::birdTop() const
{
    // At the refresh threshold of 72 the bird stands at 6 + 28.8 = 34.8; once refreshing it moves
    // up to 22.8.
    return kBirdBaseTop + (m_refreshing ? kBirdRefreshingDrop : kBirdPullRide * m_pull);
}

double BirdRefreshState::birdOpacity() const { return m_refreshing ? 1.0 : 0.35 + 0.65 * progress(); }

double BirdRefreshState::birdScale() const { return m_refreshing ? 1.0 : 0.7 + 0.3 * progress(); }

void BirdRefreshState::set(double pull, bool refreshing)
{
    pull = std::clamp(pull, 0.0, kMaxPull);
    // Compared after the clamp, so pulling on at the maximum emits nothing.
    if (pull == m_pull && refreshing == m_refreshing) {
        return;
    }
    m_pull = pull;
    m_refreshing = refreshing;
    emit changed();
}

void BirdRefreshState::overscroll(double amount, double position)
{
    if (m_refreshing || amount >= 0 || position > 0) {
        return;
    }
    set(m_pull - kOverscrollFactor * amount, false);
}

void BirdRefreshState::scrollUpdate(double delta, double position)
{
    if (m_refreshing) {
        return;
    }
    if (delta < 0 && position <= 0) {
        set(m_pull - kDragFactor * delta, false);
    } else if (position > kStartSlack && m_pull > 0) {
        set(0, false);
    }
}

void BirdRefreshState::positionChanged(double position)
{
    const double delta = position - m_lastPosition;
    // Stored even while refreshing, so the first movement afterwards is not measured from an old
    // position.
    m_lastPosition = position;
    if (delta != 0) {
        scrollUpdate(delta, position);
    }
}

void BirdRefreshState::overshootChanged(double overshoot)
{
    const double delta = overshoot - m_lastOvershoot;
    m_lastOvershoot = overshoot;
    // Only a growing overshoot past the start is a pull; its spring back is not.
    if (overshoot < 0) {
        overscroll(delta, m_lastPosition);
    }
}

void BirdRefreshState::scrollEnd()
{
    if (m_refreshing) {
        return;
    }
    if (m_pull >= kRefreshPull) {
        set(kRefreshingPull, true);
        // Emitted after the state is set, so a handler may call finishRefresh() directly.
        emit refreshRequested();
    } else if (m_pull > 0) {
        set(0, false);
    }
}

void BirdRefreshState::finishRefresh() { set(0, false); }

} // namespace brindle

#include "load_bar_state.h"

#include <algorithm>
#include <cmath>

namespace brindle {

LoadBarState::LoadBarState(QObject* parent) : LoadBarState(ViewTimerFactory::system(), parent) {}

LoadBarState::LoadBarState(ViewTimerFactory& timers, QObject* parent)
    : QObject(parent), m_fadeOutTimer(timers.create([this] { onFadeOutDelay(); }))
{
}

LoadBarState::~LoadBarState() { m_fadeOutTimer->stop(); }

void LoadBarState::setProgress(double progress)
{
    if (progress == m_progress) {
        return;
    }
    m_progress = progress;
    emit progressChanged();
    apply(m_loading);
}

void LoadBarState::setLoading(bool loading)
{
    if (loading == m_loading) {
        return;
    }
    const bool wasLoading = m_loading;
    m_loading = loading;
    emit loadingChanged();
    apply(wasLoading);
}

void LoadBarState::apply(bool wasLoading)
{
    // NaN (a page host that divided by a zero total) counts as no progress.
    const double clamped = std::isnan(m_progress) ? 0.0 : std::clamp(m_progress, 0.0, 1.0);
    setValue(std::max(m_value, clamped));
    if (m_loading) {
        if (m_fade != Fade::In) {
            setFade(Fade::In);
        }
        // A new load starts from its own beginning, not from where the last one ended.
        if (clamped < m_value) {
            setValue(clamped);
        }
    } else if (wasLoading) {
        setValue(1.0);
        m_fadeOutTimer->start(kFadeOutDelayMs);
    }
    if (!m_loading && !(m_progress > 0)) {
        m_fadeOutTimer->stop();
        setValue(0.0);
        setFade(Fade::Hidden);
    }
}

void LoadBarState::onFadeOutDelay()
{
    if (!m_loading && m_fade != Fade::Hidden) {
        setFade(Fade::Out);
    }
}

void LoadBarState::setValue(double value)
{
    if (value != m_value) {
        m_value = value;
        emit valueChanged();
    }
}

void LoadBarState::setFade(Fade fade)
{
    if (fade != m_fade) {
        m_fade = fade;
        emit fadeChanged();
    }
}

} // namespace brindle

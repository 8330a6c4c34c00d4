#pragma once

#include "view_timer.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace brindle {

// What the page host's thin load bar shows for the reported progress and loading flag: the
// value it fills to and whether it is fading in or out. The bar follows a load as it goes,
// jumps back when a new load starts, fills up when a load ends and only then fades away, so a
// fast page still shows a completed bar for a moment.
class LoadBarState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(bool loading READ loading WRITE setLoading NOTIFY loadingChanged)
    Q_PROPERTY(double value READ value NOTIFY valueChanged)
    Q_PROPERTY(Fade fade READ fade NOTIFY fadeChanged)

public:
    // Lets the full bar register before it fades.
    static constexpr int kFadeOutDelayMs = 180;

    // Where the bar's opacity is heading. Hidden jumps to nothing at once.
    enum class Fade { Hidden, In, Out };
    Q_ENUM(Fade)

    explicit LoadBarState(QObject* parent = nullptr);
    LoadBarState(ViewTimerFactory& timers, QObject* parent = nullptr);
    ~LoadBarState() override;

    double progress() const { return m_progress; }
    void setProgress(double progress);
    bool loading() const { return m_loading; }
    void setLoading(bool loading);
    // 0..1, the part of the width the bar fills.
    double value() const { return m_value; }
    Fade fade() const { return m_fade; }

signals:
    void progressChanged();
    void loadingChanged();
    void valueChanged();
    void fadeChanged();

private:
    void apply(bool wasLoading);
    void onFadeOutDelay();
    void setValue(double value);
    void setFade(Fade fade);

    std::unique_ptr<ViewTimer> m_fadeOutTimer;
    double m_progress = 0;
    bool m_loading = false;
    double m_value = 0;
    Fade m_fade = Fade::Hidden;
};

} // namespace brindle

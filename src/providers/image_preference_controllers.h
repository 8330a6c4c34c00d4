#pragma once

#include "preference_controller.h"

namespace brindle {

// The smallest picture side the quick image panel lists: 0 (all), 480, 720 or 1080.
class QuickImageResolutionController : public PreferenceController {
    Q_OBJECT
    Q_PROPERTY(int state READ state NOTIFY stateChanged)

public:
    explicit QuickImageResolutionController(QObject* parent = nullptr);

    static bool isAccepted(int value);

    int state() const { return m_state; }
    // Values outside the four accepted ones are ignored: no change, no write.
    void set(int value);

signals:
    void stateChanged(int state);

protected:
    void load() override;

private:
    void publish(int value);

    int m_state = 0;
};

// Columns of the media picker's picture grid, 1 to 3.
class PageImagesGridColumnsController : public PreferenceController {
    Q_OBJECT
    Q_PROPERTY(int state READ state NOTIFY stateChanged)

public:
    static constexpr int kDefault = 3;

    explicit PageImagesGridColumnsController(QObject* parent = nullptr);

    int state() const { return m_state; }
    // Clamps to 1..3 and writes only when the clamped value differs from the state.
    void set(int value);

signals:
    void stateChanged(int state);

protected:
    void load() override;

private:
    void publish(int value);

    int m_state = kDefault;
};

} // namespace brindle

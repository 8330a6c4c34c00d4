#pragma once

#include "preference_controller.h"

#include <array>

namespace brindle {

// A preference held as a whole number. A stored value is taken only when the subclass accepts
// it; the subclass's setter decides what a new value becomes.
class IntSettingController : public SettingController<int> {
    Q_OBJECT
    Q_PROPERTY(int state READ state NOTIFY stateChanged)

signals:
    void stateChanged(int state);

protected:
    using SettingController::SettingController;

    virtual bool acceptsStored(int value) const = 0;
    std::optional<int> acceptStored(const int& value) const override
    {
        return acceptsStored(value) ? std::optional<int>(value) : std::nullopt;
    }
    void stateWasPublished() override { emit stateChanged(state()); }
};

// The zoom in percent that pages of sites without a level of their own open at: 100 unless set,
// one of the choices the settings offer.
class DefaultZoomController : public brindle::IntSettingController {
    Q_OBJECT

public:
    static constexpr std::array<int, 6> kChoices{75, 90, 100, 110, 125, 150};

    explicit DefaultZoomController(QObject* parent = nullptr);

    static bool isAccepted(int percent);
    // Percentages that are none of the choices are ignored: no change, no write.
    void set(int percent);

protected:
    bool acceptsStored(int value) const override { return isAccepted(value); }
};

// The smallest picture side the quick image panel lists: 0 (all), 480, 720 or 1080.
class QuickImageResolutionController : public brindle::IntSettingController {
    Q_OBJECT

public:
    explicit QuickImageResolutionController(QObject* parent = nullptr);

    static bool isAccepted(int value);
    // Values outside the four accepted ones are ignored: no change, no write.
    void set(int value);

protected:
    bool acceptsStored(int value) const override { return isAccepted(value); }
};

// Columns of the media picker's picture grid, 1 to 3.
class PageImagesGridColumnsController : public brindle::IntSettingController {
    Q_OBJECT

public:
    explicit PageImagesGridColumnsController(QObject* parent = nullptr);

    // Clamps to 1..3 and writes only when the clamped value differs from the state.
    void set(int value);

protected:
    bool acceptsStored(int value) const override { return value > 0 && value <= 3; }
};

// How many tabs keep a live page (the shown one counted); the pages of the others are
// discarded until they are shown again. At least 1.
class LiveTabPagesController : public IntSettingController {
    Q_OBJECT

public:
    static constexpr int kDefaultLivePages = 4;

    explicit LiveTabPagesController(QObject* parent = nullptr);

    // Values below 1 store 1; an unchanged value writes nothing.
    void set(int value);

protected:
    bool acceptsStored(int value) const override { return value >= 1; }
};

} // namespace brindle

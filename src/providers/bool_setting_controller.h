#pragma once

#include "preference_controller.h"

namespace brindle {

// An on/off preference stored as "1" or "0".
class BoolSettingController : public SettingController<bool> {
    Q_OBJECT
    Q_PROPERTY(bool state READ state NOTIFY stateChanged)

public:
    BoolSettingController(const char* key, bool defaultValue, QObject* parent = nullptr);

    void set(bool value) { publishAndStore(value); }

signals:
    void stateChanged(bool state);

protected:
    void stateWasPublished() override { emit stateChanged(state()); }
};

// The quick image panel's pin, stored under quick_image_pinned.
class QuickImagePinController : public brindle::BoolSettingController {
    Q_OBJECT

public:
    explicit QuickImagePinController(QObject* parent = nullptr);
};

} // namespace brindle

#pragma once

#include "preference_controller.h"

namespace brindle {

// Light, dark or following the system; stored by name.
class ThemeModeController : public SettingController<prefs::AppThemeMode> {
    Q_OBJECT
    Q_PROPERTY(brindle::prefs::AppThemeMode state READ state NOTIFY stateChanged)

public:
    explicit ThemeModeController(QObject* parent = nullptr);

    void setMode(prefs::AppThemeMode mode) { publishAndStore(mode); }

signals:
    void stateChanged(brindle::prefs::AppThemeMode state);

protected:
    void stateWasPublished() override { emit stateChanged(state()); }
};

} // namespace brindle

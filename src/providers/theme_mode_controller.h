#pragma once

#include "preference_controller.h"
#include "preference_enums.h"

namespace brindle {

class ThemeModeController : public PreferenceController {
    Q_OBJECT
    Q_PROPERTY(brindle::prefs::AppThemeMode state READ state NOTIFY stateChanged)

public:
    explicit ThemeModeController(QObject* parent = nullptr);

    prefs::AppThemeMode state() const { return m_state; }
    void setMode(prefs::AppThemeMode mode);

signals:
    void stateChanged(brindle::prefs::AppThemeMode state);

protected:
    void load() override;

private:
    void publish(prefs::AppThemeMode mode);

    prefs::AppThemeMode m_state = prefs::AppThemeMode::light;
};

} // namespace brindle

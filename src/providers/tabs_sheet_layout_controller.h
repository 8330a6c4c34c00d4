#pragma once

#include "preference_controller.h"

namespace brindle {

// How the tabs sheet lays out its cards (list, two or three columns); stored by name.
class TabsSheetLayoutController : public SettingController<prefs::TabsSheetLayout> {
    Q_OBJECT
    Q_PROPERTY(brindle::prefs::TabsSheetLayout state READ state NOTIFY stateChanged)

public:
    explicit TabsSheetLayoutController(QObject* parent = nullptr);

    void set(prefs::TabsSheetLayout layout) { publishAndStore(layout); }

signals:
    void stateChanged(brindle::prefs::TabsSheetLayout state);

protected:
    void stateWasPublished() override { emit stateChanged(state()); }
};

} // namespace brindle

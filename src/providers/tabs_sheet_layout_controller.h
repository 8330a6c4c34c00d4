#pragma once

#include "preference_controller.h"
#include "preference_enums.h"

namespace brindle {

class TabsSheetLayoutController : public PreferenceController {
    Q_OBJECT
    Q_PROPERTY(brindle::prefs::TabsSheetLayout state READ state NOTIFY stateChanged)

public:
    explicit TabsSheetLayoutController(QObject* parent = nullptr);

    prefs::TabsSheetLayout state() const { return m_state; }
    void set(prefs::TabsSheetLayout layout);

signals:
    void stateChanged(brindle::prefs::TabsSheetLayout state);

protected:
    void load() override;

private:
    void publish(prefs::TabsSheetLayout layout);

    prefs::TabsSheetLayout m_state = prefs::TabsSheetLayout::grid2;
};

} // namespace brindle

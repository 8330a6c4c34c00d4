#pragma once

#include "preference_controller.h"
#include "preference_enums.h"

namespace brindle {

// Where the desktop shows its tabs: "vertical" (the rail) or "horizontal" (the chrome row).
class TabLayoutController : public PreferenceController {
    Q_OBJECT
    Q_PROPERTY(QString state READ state NOTIFY stateChanged)

public:
    explicit TabLayoutController(QObject* parent = nullptr);

    QString state() const { return m_state; }
    // Anything but exactly "horizontal" means "vertical".
    void set(const QString& value);

signals:
    void stateChanged(const QString& state);

protected:
    void load() override;

private:
    void publish(const QString& value);

    QString m_state;
};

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

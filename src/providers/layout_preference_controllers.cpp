#include "layout_preference_controllers.h"

#include "core/local_db.h"
#include "core/setting_keys.h"

namespace brindle {
namespace {

const QString kVertical = QStringLiteral("vertical");
const QString kHorizontal = QStringLiteral("horizontal");

QString normalizedTabLayout(const QString& value) { return value == kHorizontal ? kHorizontal : kVertical; }

} // namespace

TabLayoutController::TabLayoutController(QObject* parent)
    : PreferenceController(settings::kTabLayout, parent), m_state(kVertical)
{
}

void TabLayoutController::load() { publish(normalizedTabLayout(LocalDb::getSetting(key()).value_or(QString()))); }

void TabLayoutController::set(const QString& value)
{
    publish(normalizedTabLayout(value));
    store(m_state);
}

void TabLayoutController::publish(const QString& value)
{
    m_state = value;
    emit stateChanged(m_state);
}

TabsSheetLayoutController::TabsSheetLayoutController(QObject* parent)
    : PreferenceController(settings::kTabsSheetLayout, parent)
{
}

void TabsSheetLayoutController::load()
{
    const QString stored = LocalDb::getSetting(key()).value_or(QString());
    publish(prefs::enumFromName(stored, prefs::TabsSheetLayout::grid2));
}

void TabsSheetLayoutController::set(prefs::TabsSheetLayout layout)
{
    publish(layout);
    store(prefs::enumName(layout));
}

void TabsSheetLayoutController::publish(prefs::TabsSheetLayout layout)
{
    m_state = layout;
    emit stateChanged(m_state);
}

} // namespace brindle

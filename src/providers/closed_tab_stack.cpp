#include "closed_tab_stack.h"

#include "core/navigation_input.h"

namespace brindle {

void ClosedTabStack::push(const ClosedTab& tab)
{
    if (tab.url.isEmpty() || tab.url == QLatin1String(kHomeAddress)) {
        return;
    }
    m_tabs.append(tab);
    if (m_tabs.size() > kLimit) {
        m_tabs.removeFirst();
    }
}

std::optional<ClosedTab> ClosedTabStack::pop()
{
    if (m_tabs.isEmpty()) {
        return std::nullopt;
    }
    return m_tabs.takeLast();
}

} // namespace brindle

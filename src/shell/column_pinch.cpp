#include "column_pinch.h"

#include "page_media_state.h"

#include <QLineF>
#include <algorithm>

namespace brindle {

ColumnPinch::ColumnPinch(QObject* parent) : QObject(parent) {}

qreal ColumnPinch::firstTwoSpan() const { return QLineF(m_pointers.at(0).second, m_pointers.at(1).second).length(); }

void ColumnPinch::press(int pointId, QPointF position)
{
    release(pointId);
    m_pointers.append({pointId, position});
    if (m_pointers.size() == 2) {
        m_baseColumns = m_columns;
        m_baseSpan = firstTwoSpan();
    }
}

void ColumnPinch::move(int pointId, QPointF position)
{
    const auto found = std::find_if(m_pointers.begin(), m_pointers.end(),
                                    [pointId](const auto& pointer) { return pointer.first == pointId; });
    if (found == m_pointers.end()) {
        return;
    }
    found->second = position;
    if (!m_baseSpan || *m_baseSpan < kMinimumBaseSpan || m_pointers.size() < 2) {
        return;
    }
    const int wanted = PageMediaState::pinchColumns(m_baseColumns, *m_baseSpan, firstTwoSpan());
    if (wanted != m_columns) {
        emit columnsWanted(wanted);
    }
}

void ColumnPinch::release(int pointId)
{
    m_pointers.removeIf([pointId](const auto& pointer) { return pointer.first == pointId; });
    if (m_pointers.size() <= 1) {
        m_baseSpan.reset();
    }
}

} // namespace brindle

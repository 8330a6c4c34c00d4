#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <utility>

namespace brindle {

// The two-finger pinch over the media grid that changes its column count. The count and the
// distance between the first two fingers are taken when the second finger touches; as the
// fingers move, the count follows how far they spread (PageMediaState::pinchColumns). Fingers
// that touch closer than 8 logical pixels are too close to measure a spread from, and change
// nothing until they are lifted.
class ColumnPinch : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The count in use now (the setting).
    Q_PROPERTY(int columns MEMBER m_columns NOTIFY columnsChanged)

public:
    static constexpr qreal kMinimumBaseSpan = 8;

    explicit ColumnPinch(QObject* parent = nullptr);

    Q_INVOKABLE void press(int pointId, QPointF position);
    Q_INVOKABLE void move(int pointId, QPointF position);
    Q_INVOKABLE void release(int pointId);

signals:
    void columnsChanged();
    // The pinch asks for another column count.
    void columnsWanted(int columns);

private:
    qreal firstTwoSpan() const;

    int m_columns = 3;
    // In the order the fingers touched.
    QList<std::pair<int, QPointF>> m_pointers;
    int m_baseColumns = 3;
    std::optional<qreal> m_baseSpan;
};

} // namespace brindle

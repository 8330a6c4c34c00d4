#include "bridge_payloads.h"

#include <QVariantMap>
#include <cmath>

namespace brindle {
namespace {

bool isNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

int rounded(const QVariant& number)
{
    const double value = number.toDouble();
    return std::isfinite(value) ? static_cast<int>(std::lround(value)) : 0;
}

bool present(const QVariant& value) { return value.isValid() && !value.isNull(); }

} // namespace

InputFocus readInputFocus(const QVariant& payload)
{
    InputFocus focus;
    if (payload.typeId() != QMetaType::QVariantMap) {
        return focus;
    }
    const QVariantMap map = payload.toMap();
    const QVariant active = map.value(QStringLiteral("active"));
    if (active.typeId() == QMetaType::Bool) {
        focus.active = active.toBool();
    } else if (present(active)) {
        focus.active = active.toString() != QLatin1String("false");
    }
    const QVariant inputType = map.value(QStringLiteral("inputType"));
    focus.inputType = present(inputType) ? inputType.toString() : map.value(QStringLiteral("type")).toString();
    return focus;
}

int readScrollDelta(const QVariant& payload)
{
    if (isNumber(payload)) {
        return rounded(payload);
    }
    if (payload.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = payload.toMap();
        const QVariant dy = map.value(QStringLiteral("dy"));
        const QVariant delta = present(dy) ? dy : map.value(QStringLiteral("delta"));
        return isNumber(delta) ? rounded(delta) : 0;
    }
    bool ok = false;
    const int value = payload.toString().toInt(&ok);
    return ok ? value : 0;
}

bool readTouch(const QVariant& payload)
{
    if (!present(payload)) {
        return false;
    }
    if (payload.typeId() == QMetaType::Bool) {
        return payload.toBool();
    }
    if (isNumber(payload)) {
        return payload.toDouble() != 0;
    }
    const QString text = payload.toString();
    return text == QLatin1String("1") || text == QLatin1String("true");
}

} // namespace brindle

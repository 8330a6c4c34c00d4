#pragma once

#include <QMetaEnum>
#include <QObject>
#include <optional>

namespace brindle::prefs {
Q_NAMESPACE

enum class AppThemeMode { light, dark, system };
Q_ENUM_NS(AppThemeMode)

enum class TabsSheetLayout { list, grid2, grid3 };
Q_ENUM_NS(TabsSheetLayout)

// The stored name of an enumerator ("light", "grid2", ...).
template <typename Enum> QString enumName(Enum value)
{
    return QString::fromLatin1(QMetaEnum::fromType<Enum>().valueToKey(static_cast<int>(value)));
}

// The enumerator whose name equals `name` exactly, if any.
template <typename Enum> std::optional<Enum> enumFromName(const QString& name)
{
    const QMetaEnum meta = QMetaEnum::fromType<Enum>();
    for (int i = 0; i < meta.keyCount(); ++i) {
        if (name == QLatin1String(meta.key(i))) {
            return static_cast<Enum>(meta.value(i));
        }
    }
    return std::nullopt;
}

} // namespace brindle::prefs

#pragma once

#include "core/local_db.h"
#include "preference_enums.h"

#include <QObject>
#include <QString>
#include <optional>
#include <type_traits>

namespace brindle {

// A user preference held in one settings row. The controller starts with its default and reads
// the stored value on the next turn of the event loop, so watchers connected right after
// creation always see the default first. Setters publish before they write.
class PreferenceController : public QObject {
    Q_OBJECT

public:
    QString key() const { return m_key; }

protected:
    PreferenceController(const char* key, QObject* parent);

    // Reads the stored value and publishes it, even when it equals the default.
    virtual void load() = 0;
    void store(const QString& value);

private:
    void runLoad();

    QString m_key;
};

// How a preference's value is written in its settings row: "1"/"0" (with "true" read as on),
// decimal numbers, text as it is, enumerators by name.
namespace setting_text {

inline QString encode(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }
inline QString encode(int value) { return QString::number(value); }
inline QString encode(const QString& value) { return value; }
template <typename Enum>
requires std::is_enum_v<Enum> QString encode(Enum value) { return prefs::enumName(value); }

// The value a stored text stands for, if it stands for one.
template <typename T> std::optional<T> decode(const QString& text)
{
    if constexpr (std::is_same_v<T, bool>) {
        return text == QLatin1String("1") || text.toLower() == QLatin1String("true");
    } else if constexpr (std::is_same_v<T, int>) {
        bool ok = false;
        const int value = text.toInt(&ok);
        return ok ? std::optional<int>(value) : std::nullopt;
    } else if constexpr (std::is_enum_v<T>) {
        return prefs::enumFromName<T>(text);
    } else {
        return text;
    }
}

} // namespace setting_text

// The shared load / publish / store of a preference whose state is a T. Each kind of value is a
// QObject subclass of its own that declares the `state` property and its `stateChanged` signal
// (which a template cannot) and emits it from stateWasPublished().
template <typename T> class SettingController : public PreferenceController {
public:
    T state() const { return m_state; }

protected:
    SettingController(const char* key, T defaultValue, QObject* parent)
        : PreferenceController(key, parent), m_default(defaultValue), m_state(std::move(defaultValue))
    {
    }

    // What a stored value becomes; std::nullopt refuses it, and the default is published instead.
    virtual std::optional<T> acceptStored(const T& value) const { return value; }
    virtual void stateWasPublished() = 0;

    void publishAndStore(const T& value)
    {
        publish(value);
        store(setting_text::encode(m_state));
    }

    void load() override
    {
        const std::optional<QString> stored = LocalDb::getSetting(key());
        std::optional<T> value = stored ? setting_text::decode<T>(*stored) : std::nullopt;
        if (value) {
            value = acceptStored(*value);
        }
        publish(value.value_or(m_default));
    }

private:
    void publish(const T& value)
    {
        m_state = value;
        stateWasPublished();
    }

    T m_default;
    T m_state;
};

} // namespace brindle

#pragma once

#include "preference_controller.h"

namespace brindle {

// A preference held as text. Every value, stored or set, passes through the controller's
// normaliser first, so the state only ever holds accepted values.
class TextSettingController : public PreferenceController {
    Q_OBJECT
    Q_PROPERTY(QString state READ state NOTIFY stateChanged)

public:
    using Normalizer = QString (*)(const QString&);

    QString state() const { return m_state; }

signals:
    void stateChanged(const QString& state);

protected:
    TextSettingController(const char* key, QString defaultValue, Normalizer normalize, QObject* parent);

    void load() override;
    // Publishes the normalised value, then stores it.
    void set(const QString& value);

private:
    void publish(const QString& value);

    QString m_default;
    Normalizer m_normalize;
    QString m_state;
};

// Where the desktop shows its tabs: "vertical" (the rail) or "horizontal" (the chrome row).
class TabLayoutController : public TextSettingController {
    Q_OBJECT

public:
    explicit TabLayoutController(QObject* parent = nullptr);
    // Anything but exactly "horizontal" means "vertical".
    using TextSettingController::set;
};

// "auto" or a wallpaper id; the wallpaper service decides what it means.
class WallpaperSelectionController : public TextSettingController {
    Q_OBJECT

public:
    explicit WallpaperSelectionController(QObject* parent = nullptr);
    using TextSettingController::set;
};

// The search address template ("{query}" marks the place of the typed words). It has no setter:
// only a restored backup changes it, effective at the next start.
class SearchEngineController : public TextSettingController {
    Q_OBJECT

public:
    explicit SearchEngineController(QObject* parent = nullptr);
};

} // namespace brindle

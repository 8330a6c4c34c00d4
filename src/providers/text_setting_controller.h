#pragma once

#include "preference_controller.h"

namespace brindle {

// A preference held as text. Every value, stored or set, passes through the controller's
// normaliser first, so the state only ever holds accepted values.
class TextSettingController : public SettingController<QString> {
    Q_OBJECT
    Q_PROPERTY(QString state READ state NOTIFY stateChanged)

public:
    using Normalizer = QString (*)(const QString&);

signals:
    void stateChanged(const QString& state);

protected:
    TextSettingController(const char* key, const QString& defaultValue, Normalizer normalize, QObject* parent);

    std::optional<QString> acceptStored(const QString& value) const override { return m_normalize(value); }
    void stateWasPublished() override { emit stateChanged(state()); }
    // Publishes the normalised value, then stores it.
    void set(const QString& value) { publishAndStore(m_normalize(value)); }

private:
    Normalizer m_normalize;
};

// Where the desktop shows its tabs: "vertical" (the rail) or "horizontal" (the chrome row).
class TabLayoutController : public brindle::TextSettingController {
    Q_OBJECT

public:
    explicit TabLayoutController(QObject* parent = nullptr);
    // Anything but exactly "horizontal" means "vertical".
    using TextSettingController::set;
};

// "auto" or a wallpaper id; the wallpaper service decides what it means.
class WallpaperSelectionController : public brindle::TextSettingController {
    Q_OBJECT

public:
    explicit WallpaperSelectionController(QObject* parent = nullptr);
    using TextSettingController::set;
};

// The search address template ("{query}" marks the place of the typed words). It has no setter:
// only a restored backup changes it, effective at the next start.
class SearchEngineController : public brindle::TextSettingController {
    Q_OBJECT

public:
    explicit SearchEngineController(QObject* parent = nullptr);
};

} // namespace brindle

#pragma once

#include "preference_controller.h"

namespace brindle {

// The search address template ("{query}" marks the place of the typed words). It has no setter:
// only a restored backup changes it, effective at the next start.
class SearchEngineController : public PreferenceController {
    Q_OBJECT
    Q_PROPERTY(QString state READ state NOTIFY stateChanged)

public:
    explicit SearchEngineController(QObject* parent = nullptr);

    QString state() const { return m_state; }

signals:
    void stateChanged(const QString& state);

protected:
    void load() override;

private:
    QString m_state;
};

// "auto" or a wallpaper id; the wallpaper service decides what it means.
class WallpaperSelectionController : public PreferenceController {
    Q_OBJECT
    Q_PROPERTY(QString state READ state NOTIFY stateChanged)

public:
    explicit WallpaperSelectionController(QObject* parent = nullptr);

    QString state() const { return m_state; }
    void set(const QString& value);

signals:
    void stateChanged(const QString& state);

protected:
    void load() override;

private:
    void publish(const QString& value);

    QString m_state;
};

} // namespace brindle

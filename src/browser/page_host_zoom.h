#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QQuickItem;
class QQuickWindow;

namespace brindle {

class BrowsingTables;

// The page's zoom: Ctrl+Plus, Ctrl+Minus, Ctrl+0 and Ctrl+wheel step through the zoom ladder
// (zoom_steps.h), and every site (host) keeps its own level in the database, so a page of that
// host opens at it again, also after a restart (a private window's tables forget them when it
// closes). Pages without a host (the home panel,
// about:blank) zoom for the moment only.
class PageZoom : public QObject {
    Q_OBJECT
    // The factor of the page's own size; 1 is 100 %.
    Q_PROPERTY(double level READ level NOTIFY levelChanged)
    Q_PROPERTY(int percent READ percent NOTIFY levelChanged)
    // The level differs from the default zoom (100 % unless the settings say otherwise): the
    // indicator shows it, with its reset button.
    Q_PROPERTY(bool custom READ custom NOTIFY levelChanged)

public:
    // The levels live in `tables`, which outlives it.
    explicit PageZoom(BrowsingTables& tables, QObject* parent = nullptr);

    double level() const { return m_level; }
    int percent() const;
    bool custom() const;

    Q_INVOKABLE void zoomIn() { step(1); }
    Q_INVOKABLE void zoomOut() { step(-1); }
    Q_INVOKABLE void reset();

    // The web view whose zoom this is; its window's Ctrl+wheel over the view zooms.
    void attach(QObject* view);
    void detach();
    // The page now shows `address`: its host's level applies.
    void showAddress(const QUrl& address);

signals:
    void levelChanged();
    // Storing the level failed; the text says why. The page keeps the new level.
    void errorReported(const QString& message);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void step(int direction);
    void setLevel(double level);
    void store();
    void apply();
    void followWindow();
    void readDefaultLevel();

    BrowsingTables& m_tables;
    QPointer<QQuickItem> m_view;
    QPointer<QQuickWindow> m_window;
    QString m_host;
    double m_level;
    // Where sites without a stored level open, and where reset goes.
    double m_defaultLevel;
    // Wheel turns below one notch (touchpads send many small ones) add up until they make one.
    int m_wheelPending = 0;
};

} // namespace brindle

#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace brindle {

class WallpaperSelectionController;

// The wallpaper picker's one action, with a failed write turned into errorReported(message)
// instead of an exception through QML. The current wallpaper follows the stored selection by itself.
class WallpaperActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        brindle::WallpaperSelectionController* selection READ selection WRITE setSelection NOTIFY selectionChanged)

public:
    explicit WallpaperActions(QObject* parent = nullptr);

    WallpaperSelectionController* selection() const { return m_selection; }
    void setSelection(WallpaperSelectionController* selection);

    // "auto" or a wallpaper id.
    Q_INVOKABLE void select(const QString& value);

signals:
    void selectionChanged();
    void errorReported(const QString& message);

private:
    QPointer<WallpaperSelectionController> m_selection;
};

} // namespace brindle

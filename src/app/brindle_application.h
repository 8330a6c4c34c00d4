#pragma once

#include <QGuiApplication>

namespace brindle {

// The application object. An exception that escapes an event handler is reported to the
// diagnostics hook and counted as handled, so one failing action never ends the browser.
class BrindleApplication : public QGuiApplication {
    Q_OBJECT

public:
    BrindleApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Whether the system palette is a dark one; the light/dark "follow the system" source.
    static bool systemPaletteIsDark();

signals:
    void systemDarkChanged(bool dark);

protected:
    bool event(QEvent* event) override;
};

} // namespace brindle

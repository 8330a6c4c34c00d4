#include "startup_warmup.h"

#include "core/theme/pell_theme.h"
#include "log.h"

#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImageReader>
#include <QSslConfiguration>

namespace brindle {
namespace {

void registerEmbeddedFonts()
{
    // The system's fonts are read first. Read later, a system copy of an embedded face (the icon
    // font as WOFF2, Roboto Bold) would take its place, and the first frame would decompress
    // and open those files on the main thread.
    QFontDatabase::families();
    // Registered from their bytes, which the font database keeps: registered by name, each thread
    // that draws with a face would read its whole file out of the resources again.
    QDirIterator fonts(QStringLiteral(":/fonts"), {QStringLiteral("*.ttf")});
    while (fonts.hasNext()) {
        QFile font(fonts.next());
        if (!font.open(QIODevice::ReadOnly) || QFontDatabase::addApplicationFontFromData(font.readAll()) < 0) {
            qCWarning(lcApp, "Could not load the embedded font %s", qPrintable(fonts.filePath()));
        }
    }
}

// Loads the TLS backend, its library, ciphers and certificates; later requests find them ready.
void loadTls() { QSslConfiguration::defaultConfiguration(); }

// Lists the picture decoders and loads the JPEG one, which the bundled wallpapers need: the
// backdrop reads its picture's size from the file's header while the chrome is built, and the
// first reader would otherwise look for the decoders and load one on the main thread.
void loadPictureDecoders()
{
    QBuffer nothing;
    QImageReader(&nothing, "jpeg").canRead();
}

} // namespace

StartupWarmup::StartupWarmup() : m_fonts(std::async(std::launch::async, registerEmbeddedFonts)) {}

void StartupWarmup::startLibraries()
{
    if (!m_tls.valid()) {
        m_tls = std::async(std::launch::async, loadTls);
        m_pictures = std::async(std::launch::async, loadPictureDecoders);
    }
}

void StartupWarmup::awaitFonts()
{
    if (!m_fonts.valid()) {
        return;
    }
    m_fonts.get();
    // Every style of the chrome names the house face, yet a text is laid out once before its own
    // font is applied, and one that names none stays with the default. With the system's default
    // face, that first layout looked up the system's sans-serif and its fallbacks, and opened two
    // faces the window never shows.
    QFont houseFace = QGuiApplication::font();
    houseFace.setFamily(QString::fromLatin1(PellTheme::kFontFamily));
    QGuiApplication::setFont(houseFace);
}

} // namespace brindle

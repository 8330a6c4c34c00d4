#pragma once

#include <future>

namespace brindle {

// Parts of a start that need no particular thread, begun on threads of their own so that this
// one sets up the window's QML meanwhile: the embedded fonts (registering them reads the system's
// font configuration, which the first text laid out waits for), the TLS library (loaded on the
// first secure request, which the start-up services make while the first page loads) and the
// picture decoders.
class StartupWarmup {
public:
    // Needs the application object; starts on the fonts.
    StartupWarmup();

    // Starts on the TLS library and the picture decoders. Called once the web engine has started:
    // begun with the fonts, they competed with the engine's helper processes for the processors,
    // which held the engine's start up on a busy machine. Their users come later.
    void startLibraries();

    // Returns once the fonts are registered, with the house face as the application's font; called
    // before the window's QML lays out any text.
    void awaitFonts();

private:
    std::future<void> m_fonts;
    std::future<void> m_tls;
    std::future<void> m_pictures;
};

} // namespace brindle

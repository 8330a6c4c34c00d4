#pragma once

#include <QString>

namespace brindle {

// Whether Windows takes `name` for a device in every folder: CON, PRN, AUX, NUL, CONIN$, CONOUT$,
// COM and LPT followed by a digit or a superscript one, two or three; in any letter case, alone,
// before spaces or before an extension ("nul.tar.gz" is NUL too).
bool isWindowsReservedName(const QString& name);

// Whether a word from outside (a locale code, a wallpaper id) may become a file name as it is:
// 1 to 64 of the characters A-Z, a-z, 0-9, "_" and "-", and not a Windows reserved name. Nothing
// that passes can name a folder, leave one, or mean another file on any platform.
bool isSafeName(const QString& text);

} // namespace brindle

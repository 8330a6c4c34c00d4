#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace brindle {

struct CommandLine {
    QString profile;            // --profile DIR or BRINDLE_PROFILE; empty = the platform's folders
    QUrl serviceBase;           // --service-base URL or BRINDLE_SERVICE_BASE; empty = built-in
    QString screenshot;         // --screenshot FILE: write a PNG once ready, then exit
    int screenshotDelayMs = 0;  // --screenshot-delay MS: wait this long after ready (pages loading)
    QStringList screenshotKeys; // --screenshot-keys "Ctrl+L a b": key presses sent before the picture
    bool printReady = false;    // --print-ready: print one line when the root application is ready
    QString readyFile;          // --ready-file FILE: write FILE at the same moment (the updater waits for it)
    QSize windowSize;           // --window-size WxH: the window's size at start; invalid = the default
    bool privateWindow = false; // --private: the address (if any) opens in a private window
    QUrl startupUrl;            // the optional address to open
};

struct CommandLineResult {
    enum class Action { Run, ShowHelp, ShowVersion, Fail };
    Action action = Action::Run;
    CommandLine options;
    QString text; // what ShowHelp or ShowVersion prints, or the error message for Fail
};

// Parses the arguments that the toolkit left (it removes its own, such as -platform).
// Environment values fill what the arguments leave open. --help and --version win over
// everything else, including options that are wrong.
CommandLineResult parseCommandLine(const QStringList& arguments);

// --help or --version, asked for in the raw arguments (the toolkit's own options still among
// them): answered before the toolkit starts, so neither needs a display. Nothing otherwise.
std::optional<CommandLineResult> informationRequest(const QStringList& arguments);

} // namespace brindle

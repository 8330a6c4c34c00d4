#include "command_line.h"

#include "core/service_endpoint.h"

#include <QCommandLineParser>
#include <QKeySequence>
#include <QRegularExpression>

namespace brindle {

CommandLineResult parseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Brindle, a web browser."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help and exit."));
    const QCommandLineOption profile(QStringLiteral("profile"),
                                     QStringLiteral("Keep the database, downloads, pictures and caches under DIR."),
                                     QStringLiteral("DIR"));
    const QCommandLineOption serviceBase(
        QStringLiteral("service-base"),
        QStringLiteral("Fetch the update manifest, language index and wallpapers from URL."), QStringLiteral("URL"));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Write a PNG of the window to FILE once ready, then exit."),
                                        QStringLiteral("FILE"));
    const QCommandLineOption screenshotDelay(QStringLiteral("screenshot-delay"),
                                             QStringLiteral("With --screenshot: wait MS milliseconds after ready."),
                                             QStringLiteral("MS"), QStringLiteral("0"));
    const QCommandLineOption screenshotKeys(
        QStringLiteral("screenshot-keys"),
        QStringLiteral("With --screenshot: press these keys (space-separated, such as \"Ctrl+L a\") after the "
                       "delay, then take the picture."),
        QStringLiteral("KEYS"));
    const QCommandLineOption printReady(QStringLiteral("print-ready"),
                                        QStringLiteral("Print a line when the browser is ready (for benchmarks); with "
                                                       "an address, also one when that page has loaded."));
    const QCommandLineOption readyFile(QStringLiteral("ready-file"),
                                       QStringLiteral("Write FILE when the browser is ready (the updater waits for "
                                                      "it to keep a new version)."),
                                       QStringLiteral("FILE"));
    const QCommandLineOption windowSize(QStringLiteral("window-size"),
                                        QStringLiteral("Start with a window of W by H logical pixels (below 640 wide "
                                                       "the phone layout), such as 500x800."),
                                        QStringLiteral("WxH"));
    parser.addOptions(
        {help, profile, serviceBase, screenshot, screenshotDelay, screenshotKeys, printReady, readyFile, windowSize});
    parser.addPositionalArgument(QStringLiteral("url"), QStringLiteral("Address to open."), QStringLiteral("[url]"));

    CommandLineResult result;
    auto fail = [&](const QString& message) {
        result.action = CommandLineResult::Action::Fail;
        result.text = message + QStringLiteral("\nTry 'brindle --help' for the list of options.");
        return result;
    };
    if (!parser.parse(arguments)) {
        return fail(parser.errorText());
    }
    if (parser.isSet(help)) {
        result.action = CommandLineResult::Action::ShowHelp;
        result.text = parser.helpText();
        return result;
    }

    CommandLine& options = result.options;
    options.profile = parser.isSet(profile) ? parser.value(profile) : qEnvironmentVariable("BRINDLE_PROFILE");
    const QString base = parser.isSet(serviceBase) ? parser.value(serviceBase) : qEnvironmentVariable("BRINDLE_SERVICE_BASE");
    if (!base.isEmpty()) {
        options.serviceBase = QUrl(base, QUrl::StrictMode);
        if (!ServiceEndpoint::isUsableBase(options.serviceBase)) {
            return fail(QStringLiteral("Invalid service base address: ") + base);
        }
    }
    options.screenshot = parser.value(screenshot);
    bool delayOk = false;
    options.screenshotDelayMs = parser.value(screenshotDelay).toInt(&delayOk);
    if (!delayOk || options.screenshotDelayMs < 0) {
        return fail(QStringLiteral("Invalid screenshot delay: ") + parser.value(screenshotDelay));
    }
    options.screenshotKeys = parser.value(screenshotKeys).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& key : std::as_const(options.screenshotKeys)) {
        if (QKeySequence(key).count() != 1) {
            return fail(QStringLiteral("Invalid key: ") + key);
        }
    }
    options.printReady = parser.isSet(printReady);
    options.readyFile = parser.value(readyFile);
    if (parser.isSet(windowSize)) {
        static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
        const QRegularExpressionMatch match = pattern.match(parser.value(windowSize));
        const QSize size = match.hasMatch() ? QSize(match.captured(1).toInt(), match.captured(2).toInt()) : QSize();
        if (size.isEmpty()) {
            return fail(QStringLiteral("Invalid window size (expected WxH, such as 500x800): ")
                        + parser.value(windowSize));
        }
        options.windowSize = size;
    }

    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1) {
        return fail(QStringLiteral("Only one address can be given."));
    }
    if (!positional.isEmpty()) {
        options.startupUrl = QUrl::fromUserInput(positional.first());
    }
    return result;
}

} // namespace brindle

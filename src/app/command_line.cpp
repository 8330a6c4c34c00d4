#include "command_line.h"

#include "core/app_config.h"
#include "core/service_endpoint.h"

#include <QCommandLineParser>
#include <QKeySequence>
#include <QRegularExpression>

#include <algorithm>
#include <string_view>

namespace brindle {
namespace {

struct OptionRow {
    const char* name;
    const char* valueName; // empty for a flag
    const char* meaning;
};

// The README's command-line table, read by the build: the options and their --help lines.
constexpr OptionRow kOptionTable[] = {
#include "command_line_table.inc"
};

constexpr bool tableHas(std::string_view name, bool takesValue)
{
    for (const OptionRow& row : kOptionTable) {
        if (name == row.name) {
            return takesValue == (std::string_view(row.valueName) != "");
        }
    }
    return false;
}

// What the code below reads; a table that lost one of them, or its value, does not build.
static_assert(tableHas("profile", true) && tableHas("service-base", true) && tableHas("screenshot", true) &&
                  tableHas("screenshot-delay", true) && tableHas("screenshot-keys", true) &&
                  tableHas("print-ready", false) && tableHas("ready-file", true) && tableHas("window-size", true) &&
                  tableHas("help", false) && tableHas("version", false),
              "README.md's command-line table lacks an option the browser reads");

constexpr int kHelpWidth = 79;

QString optionSynopsis(const OptionRow& row)
{
    QString synopsis = QStringLiteral("--") + QString::fromLatin1(row.name);
    if (*row.valueName) {
        synopsis += QLatin1Char(' ') + QString::fromUtf8(row.valueName);
    }
    return synopsis;
}

// "  SYNOPSIS  meaning" with the meaning wrapped at word boundaries into its own column.
QString helpLine(const QString& synopsis, const QString& meaning, int column)
{
    QString out = QStringLiteral("  ") + synopsis.leftJustified(column - 2);
    if (synopsis.size() > column - 4) {
        out += QLatin1Char('\n') + QString(column, QLatin1Char(' '));
    }
    int lineLength = column;
    bool lineHasWord = false;
    for (const QString& word : meaning.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (lineHasWord && lineLength + 1 + word.size() > kHelpWidth) {
            out += QLatin1Char('\n') + QString(column, QLatin1Char(' '));
            lineLength = column;
            lineHasWord = false;
        }
        if (lineHasWord) {
            out += QLatin1Char(' ');
            ++lineLength;
        }
        out += word;
        lineLength += int(word.size());
        lineHasWord = true;
    }
    return out + QLatin1Char('\n');
}

QString helpText()
{
    int column = 0;
    for (const OptionRow& row : kOptionTable) {
        column = std::max(column, int(optionSynopsis(row).size()));
    }
    column += 4;
    QString text = QStringLiteral("Usage: brindle [options] [url]\nBrindle, a web browser.\n\nOptions:\n");
    for (const OptionRow& row : kOptionTable) {
        text += helpLine(optionSynopsis(row), QString::fromUtf8(row.meaning), column);
    }
    text += QStringLiteral("\nArguments:\n") +
            helpLine(QStringLiteral("url"), QStringLiteral("the address to open"), column);
    return text;
}

QString versionText()
{
    return QStringLiteral("Brindle %1 (%2)\n")
        .arg(QLatin1String(config::kVersion), QLatin1String(config::kVersionLabel));
}

// Single-dash words are read as long options, so the toolkit's own (-platform, -stylesheet)
// stay whole unknown options instead of letter groups that might spell -h.
void describeOptions(QCommandLineParser& parser)
{
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const OptionRow& row : kOptionTable) {
        QStringList names{QString::fromLatin1(row.name)};
        if (names.first() == u"help") {
            names.prepend(QStringLiteral("h"));
        }
        parser.addOption(QCommandLineOption(names, QString::fromUtf8(row.meaning), QString::fromUtf8(row.valueName)));
    }
}

std::optional<CommandLineResult> informationAsked(const QCommandLineParser& parser)
{
    if (parser.isSet(QStringLiteral("help"))) {
        return CommandLineResult{CommandLineResult::Action::ShowHelp, {}, helpText()};
    }
    if (parser.isSet(QStringLiteral("version"))) {
        return CommandLineResult{CommandLineResult::Action::ShowVersion, {}, versionText()};
    }
    return std::nullopt;
}

} // namespace

std::optional<CommandLineResult> informationRequest(const QStringList& arguments)
{
    QCommandLineParser parser;
    describeOptions(parser);
    // The toolkit's options are unknown here; only the two questions matter.
    parser.parse(arguments);
    return informationAsked(parser);
}

CommandLineResult parseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    describeOptions(parser);
    const bool parsed = parser.parse(arguments);
    if (std::optional<CommandLineResult> information = informationAsked(parser)) {
        return *information;
    }

    CommandLineResult result;
    auto fail = [&](const QString& message) {
        result.action = CommandLineResult::Action::Fail;
        result.text = message + QStringLiteral("\nTry 'brindle --help' for the list of options.");
        return result;
    };
    if (!parsed) {
        return fail(parser.errorText());
    }
    auto value = [&parser](const char* name) { return parser.value(QString::fromLatin1(name)); };
    auto isSet = [&parser](const char* name) { return parser.isSet(QString::fromLatin1(name)); };

    CommandLine& options = result.options;
    options.profile = isSet("profile") ? value("profile") : qEnvironmentVariable("BRINDLE_PROFILE");
    const QString base = isSet("service-base") ? value("service-base") : qEnvironmentVariable("BRINDLE_SERVICE_BASE");
    if (!base.isEmpty()) {
        options.serviceBase = QUrl(base, QUrl::StrictMode);
        if (!ServiceEndpoint::isUsableBase(options.serviceBase)) {
            return fail(QStringLiteral("Invalid service base address: ") + base);
        }
    }
    options.screenshot = value("screenshot");
    if (isSet("screenshot-delay")) {
        bool delayOk = false;
        options.screenshotDelayMs = value("screenshot-delay").toInt(&delayOk);
        if (!delayOk || options.screenshotDelayMs < 0) {
            return fail(QStringLiteral("Invalid screenshot delay: ") + value("screenshot-delay"));
        }
    }
    options.screenshotKeys = value("screenshot-keys").split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& key : std::as_const(options.screenshotKeys)) {
        if (QKeySequence(key).count() != 1) {
            return fail(QStringLiteral("Invalid key: ") + key);
        }
    }
    options.printReady = isSet("print-ready");
    options.privateWindow = isSet("private");
    options.readyFile = value("ready-file");
    if (isSet("window-size")) {
        static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
        const QRegularExpressionMatch match = pattern.match(value("window-size"));
        const QSize size = match.hasMatch() ? QSize(match.captured(1).toInt(), match.captured(2).toInt()) : QSize();
        if (size.isEmpty()) {
            return fail(QStringLiteral("Invalid window size (expected WxH, such as 500x800): ") + value("window-size"));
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

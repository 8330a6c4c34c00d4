/*
 * Feeds argument lists to the command line parser and compares the action, options and text it
 * returns. The full parser settles on running, showing help or the version, or failing with a
 * message; a narrower early check looks only for help and version while the toolkit's own options
 * are still among the arguments. Most cases are tables of rows, and each puts a program name
 * first, as in argv. Environment variables supply values too, so they are cleared before every
 * row.
 */
#include "app/command_line.h"
#include "core/app_config.h"

#include <QtTest>

using namespace brindle;
using Action = CommandLineResult::Action;

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // A profile or service base set in the caller's shell would otherwise show up in rows that
        // expect empty options. This also undoes what the environment case sets.
        qunsetenv("BRINDLE_PROFILE");
        qunsetenv("BRINDLE_SERVICE_BASE");
    }

    void parses_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("screenshot");
        QTest::addColumn<QString>("startupUrl");
        QTest::addColumn<QString>("readyFile");

        QTest::newRow("nothing") << QStringList() << Action::Run << ""
                                 << ""
                                 << ""
                                 << "";
        QTest::newRow("profile and screenshot")
            << QStringList({"--profile", "/tmp/p", "--screenshot", "out.png"}) << Action::Run << "/tmp/p"
            << "out.png"
            << ""
            << "";
        QTest::newRow("address") << QStringList({"example.org"}) << Action::Run << ""
                                 << ""
                                 << "http://example.org"
                                 << "";
        QTest::newRow("ready file") << QStringList({"--ready-file", "/tmp/ready-1"}) << Action::Run << ""
                                    << ""
                                    << ""
                                    << "/tmp/ready-1";
        QTest::newRow("help") << QStringList({"--help"}) << Action::ShowHelp << ""
                              << ""
                              << ""
                              << "";
        QTest::newRow("short help") << QStringList({"-h"}) << Action::ShowHelp << ""
                                    << ""
                                    << ""
                                    << "";
        QTest::newRow("version") << QStringList({"--version"}) << Action::ShowVersion << ""
                                 << ""
                                 << ""
                                 << "";
        // Help is answered even though an unknown option stands before it, which alone would fail
        // as in the row "unknown option".
        QTest::newRow("help beats a wrong option") << QStringList({"--frobnicate", "--help"}) << Action::ShowHelp << ""
                                                   << ""
                                                   << ""
                                                   << "";
        // An option that needs a value takes the next argument whatever it looks like, so here
        // --help becomes the profile and no help is shown.
        QTest::newRow("help as a value") << QStringList({"--profile", "--help"}) << Action::Run << "--help"
                                         << ""
                                         << ""
                                         << "";
        QTest::newRow("unknown option") << QStringList({"--frobnicate"}) << Action::Fail << ""
                                        << ""
                                        << ""
                                        << "";
        QTest::newRow("missing value") << QStringList({"--profile"}) << Action::Fail << ""
                                       << ""
                                       << ""
                                       << "";
        // At most one address is accepted; a second one is an error, not another tab.
        QTest::newRow("two addresses") << QStringList({"a.example", "b.example"}) << Action::Fail << ""
                                       << ""
                                       << ""
                                       << "";
        // The service base is checked for its scheme: http and https pass in the environment case
        // below, ftp does not.
        QTest::newRow("ftp service base") << QStringList({"--service-base", "ftp://x.example"}) << Action::Fail << ""
                                          << ""
                                          << ""
                                          << "";
        // Spaces separate the keys, so this text is a single entry that holds two chords, and it
        // is refused.
        QTest::newRow("chord as one key") << QStringList({"--screenshot-keys", "Ctrl+L,Ctrl+K"}) << Action::Fail << ""
                                          << ""
                                          << ""
                                          << "";
    }

    // --private is a switch: the address, wherever it stands, opens in the private window.
    void privateWindow_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("privateWindow");
        QTest::addColumn<QString>("startupUrl");
        QTest::newRow("alone") << QStringList({"--private"}) << true << "";
        QTest::newRow("before the address") << QStringList({"--private", "a.example"}) << true << "http://a.example";
        // A switch takes no value, so an address on either side of it is still read as the
        // address.
        QTest::newRow("after the address") << QStringList({"a.example", "--private"}) << true << "http://a.example";
        QTest::newRow("without it") << QStringList({"a.example"}) << false << "http://a.example";
    }

    void privateWindow()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, privateWindow);
        QFETCH(QString, startupUrl);
        arguments.prepend("brindle");
        const CommandLineResult result = parseCommandLine(arguments);
        QCOMPARE(result.action, Action::Run);
        QCOMPARE(result.options.privateWindow, privateWindow);
        QCOMPARE(result.options.startupUrl.toString(), startupUrl);
    }

    // Before the toolkit has taken its own options out of the arguments, only help and version
    // count, and a toolkit option's letters never spell -h.
    void informationBeforeTheToolkit_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<Action>("action");
        QTest::newRow("platform then help")
            << QStringList({"-platform", "offscreen", "--help"}) << true << Action::ShowHelp;
        // The size is not judged at this stage, although the full parser would fail on it.
        QTest::newRow("version among others")
            << QStringList({"--window-size", "bad", "--version"}) << true << Action::ShowVersion;
        // Read as a bundle of one-letter options, -stylesheet would contain an h and wrongly ask
        // for help.
        QTest::newRow("stylesheet holds an h") << QStringList({"-stylesheet", "a.qss"}) << false << Action::Run;
        // As in the full parser, the argument after --profile is its value and not a request.
        QTest::newRow("version as a value") << QStringList({"--profile", "--version"}) << false << Action::Run;
        QTest::newRow("an address") << QStringList({"example.org"}) << false << Action::Run;
    }

    void informationBeforeTheToolkit()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, answered);
        QFETCH(Action, action);
        arguments.prepend("brindle");
        // An empty result means that nobody asked for information and the start goes on; the
        // action column is compared only when there is an answer.
        const std::optional<CommandLineResult> information = informationRequest(arguments);
        QCOMPARE(information.has_value(), answered);
        if (answered) {
            QCOMPARE(information->action, action);
        }
    }

    void versionNamesTheBuildsVersion()
    {
        const CommandLineResult result = parseCommandLine({"brindle", "--version"});
        QCOMPARE(result.text, QStringLiteral("Brindle %1 (%2)\n").arg(config::kVersion, config::kVersionLabel));
    }

    // The README's table is where the options are described; the help shows every row of it,
    // in lines that fit a terminal.
    void helpShowsEveryOptionOfTheReadme()
    {
        QFile readme(QStringLiteral(BRINDLE_SOURCE_DIR "/README.md"));
        QVERIFY(readme.open(QIODevice::ReadOnly | QIODevice::Text));
        // Captures the option and its value from a table row's first cell: a row starting "|
        // `--version` |" gives "--version". The multiline option lets ^ match at every line, not
        // just at the start of the text. A cell that does not begin with two dashes is passed
        // over.
        static const QRegularExpression row(QStringLiteral("^\\| `(--[a-z-]+(?: [^`]+)?)` \\|"),
                                            QRegularExpression::MultilineOption);
        QStringList synopses;
        for (const QRegularExpressionMatch& match : row.globalMatch(QString::fromUtf8(readme.readAll()))) {
            synopses.append(match.captured(1));
        }
        // Without a known entry to look for, a table the pattern no longer matches would leave the
        // list empty and the loop below would pass without checking anything.
        QVERIFY(synopses.contains("--version"));
        const QString help = parseCommandLine({"brindle", "--help"}).text;
        for (const QString& synopsis : std::as_const(synopses)) {
            // The line break and indent tie the match to the start of a help line, and the closing
            // space keeps --screenshot from being satisfied by --screenshot-keys.
            QVERIFY2(help.contains("\n  " + synopsis + " "), qPrintable(synopsis));
        }
        // A line may hold 79 characters at most, not counting its line break.
        for (const QString& line : help.split('\n')) {
            QVERIFY2(line.size() <= 79, qPrintable(line));
        }
    }

    void screenshotKeysAreSplitAtSpaces()
    {
        // Leading, doubled and trailing spaces must not produce empty keys: this text gives
        // exactly three.
        const CommandLineResult result = parseCommandLine({"brindle", "--screenshot-keys", " Ctrl+L  a Alt+F "});
        QCOMPARE(result.action, Action::Run);
        QCOMPARE(result.options.screenshotKeys, QStringList({"Ctrl+L", "a", "Alt+F"}));
    }

    void parses()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QFETCH(QString, profile);
        QFETCH(QString, screenshot);
        QFETCH(QString, startupUrl);
        QFETCH(QString, readyFile);
        arguments.prepend("brindle");
        const CommandLineResult result = parseCommandLine(arguments);
        QCOMPARE(result.action, action);
        // A failure is judged by its message alone, which has to point to the help. The remaining
        // columns of such rows are not compared.
        if (action == Action::Fail) {
            QVERIFY(result.text.contains("brindle --help"));
            return;
        }
        QCOMPARE(result.options.profile, profile);
        QCOMPARE(result.options.screenshot, screenshot);
        QCOMPARE(result.options.startupUrl.toString(), startupUrl);
        QCOMPARE(result.options.readyFile, readyFile);
    }

    void windowSize_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << "500x800" << QSize(500, 800);
        QTest::newRow("desktop") << "1280x720" << QSize(1280, 720);
        // Expects the default QSize, which is -1 by -1. QSize(0, 800) would still count as valid
        // to isValid(), so a zero side has to be refused by the parser itself.
        QTest::newRow("zero width") << "0x800" << QSize();
        QTest::newRow("missing height") << "500x" << QSize();
        QTest::newRow("words") << "wide" << QSize();
        QTest::newRow("negative") << "-500x800" << QSize();
        // 99999999999 is beyond the largest 32-bit int, 2147483647, so the width cannot be
        // converted and the whole value is refused.
        QTest::newRow("overflowing digits") << "99999999999x800" << QSize();
    }

    // An invalid size ends the program with a message rather than opening a useless window.
    void windowSize()
    {
        QFETCH(QString, value);
        QFETCH(QSize, size);
        const CommandLineResult result = parseCommandLine({"brindle", "--window-size", value});
        // The expected size also decides the expected action: a valid one runs, the default one
        // fails.
        QCOMPARE(result.action, size.isValid() ? Action::Run : Action::Fail);
        QCOMPARE(result.options.windowSize, size);
        if (!size.isValid()) {
            // The message quotes the refused value, so the user sees which text was wrong.
            QVERIFY(result.text.contains(value));
        }
    }

    void environmentFillsWhatArgumentsLeaveOpen()
    {
        qputenv("BRINDLE_PROFILE", "/tmp/from-env");
        qputenv("BRINDLE_SERVICE_BASE", "http://127.0.0.1:8080");
        CommandLineResult result = parseCommandLine({"brindle"});
        QCOMPARE(result.options.profile, QString("/tmp/from-env"));
        QCOMPARE(result.options.serviceBase, QUrl("http://127.0.0.1:8080"));
        // Both variables are still set here, so this shows that an argument wins over its
        // variable.
        result = parseCommandLine({"brindle", "--profile", "/tmp/flag", "--service-base", "https://s.example"});
        QCOMPARE(result.options.profile, QString("/tmp/flag"));
        QCOMPARE(result.options.serviceBase, QUrl("https://s.example"));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"

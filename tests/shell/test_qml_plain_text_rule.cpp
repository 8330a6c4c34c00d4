// Outside text (page titles, addresses, file names, locale strings, server messages) must never
// be read as markup by the chrome. The QML of the program shows text only through PlainText and
// PlainToolTip; this check keeps it that way for every screen added later.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {

// Blanks comments and the inside of string literals, keeping offsets, so that a type name or a
// brace in a comment or a string is not taken for code.
QString codeOnly(const QString& source)
{
    QString code = source;
    enum class In { Code, LineComment, BlockComment, String };
    In state = In::Code;
    QChar quote;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        const QChar next = i + 1 < code.size() ? code[i + 1] : QChar();
        switch (state) {
        case In::Code:
            if (c == '/' && next == '/') {
                state = In::LineComment;
                code[i] = ' ';
            } else if (c == '/' && next == '*') {
                state = In::BlockComment;
                code[i] = ' ';
            } else if (c == '"' || c == '\'' || c == '`') {
                state = In::String;
                quote = c;
            }
            break;
        case In::LineComment:
            if (c == '\n') {
                state = In::Code;
            } else {
                code[i] = ' ';
            }
            break;
        case In::BlockComment:
            if (c == '*' && next == '/') {
                code[i] = code[i + 1] = ' ';
                ++i;
                state = In::Code;
            } else if (c != '\n') {
                code[i] = ' ';
            }
            break;
        case In::String:
            if (c == '\\') {
                code[i] = ' ';
                if (i + 1 < code.size()) {
                    code[++i] = ' ';
                }
            } else if (c == quote) {
                state = In::Code;
            } else {
                code[i] = ' ';
            }
            break;
        }
    }
    return code;
}

// The text between the brace at `open` and its match.
QString blockAt(const QString& code, qsizetype open)
{
    int depth = 0;
    for (qsizetype i = open; i < code.size(); ++i) {
        if (code[i] == '{') {
            ++depth;
        } else if (code[i] == '}' && --depth == 0) {
            return code.mid(open, i - open + 1);
        }
    }
    return code.mid(open);
}

int lineOf(const QString& code, qsizetype offset) { return int(code.left(offset).count(QLatin1Char('\n'))) + 1; }

// What in one QML file could show outside text as markup, one line per finding.
QStringList plainTextFindings(const QString& fileName, const QString& source)
{
    const QString code = codeOnly(source);
    const bool isPlainText = fileName == QLatin1String("PlainText.qml");
    const bool isPlainToolTip = fileName == QLatin1String("PlainToolTipPopup.qml");
    const bool isPlainTextEdit = fileName == QLatin1String("PlainTextEdit.qml");
    QStringList findings;
    auto report = [&](qsizetype offset, const QString& what) {
        findings << QStringLiteral("%1:%2: %3").arg(fileName).arg(lineOf(code, offset)).arg(what);
    };

    // Types whose text is rich whenever it looks like markup.
    static const QRegularExpression autoTextType(
        QStringLiteral(R"((?<![\w.])(Text|Label|TextEdit|TextArea|ToolTip)\s*\{)"));
    for (auto match = autoTextType.globalMatch(code); match.hasNext();) {
        const auto found = match.next();
        const QString type = found.captured(1);
        const bool allowed = (isPlainText && type == QLatin1String("Text")) ||
                             (isPlainToolTip && type == QLatin1String("ToolTip")) ||
                             (isPlainTextEdit && type == QLatin1String("TextEdit"));
        if (!allowed) {
            report(found.capturedStart(1),
                   QStringLiteral("%1 shows text that may be read as markup; use PlainText").arg(type));
        }
    }

    static const QRegularExpression attachedToolTip(QStringLiteral(R"((?<![\w.])ToolTip\.text\s*:)"));
    for (auto match = attachedToolTip.globalMatch(code); match.hasNext();) {
        report(match.next().capturedStart(), QStringLiteral("the attached ToolTip reads markup; use PlainToolTip"));
    }

    static const QRegularExpression textFormat(QStringLiteral(R"((?<![\w.])textFormat\s*:)"));
    static const QRegularExpression plainFormat(QStringLiteral(R"((?<![\w.])textFormat\s*:\s*Text\.PlainText\b)"));
    static const QRegularExpression plainEditFormat(
        QStringLiteral(R"((?<![\w.])textFormat\s*:\s*TextEdit\.PlainText\b)"));
    if (isPlainText && !plainFormat.match(code).hasMatch()) {
        report(0, QStringLiteral("PlainText must fix its format to Text.PlainText"));
    }
    if (isPlainTextEdit && !plainEditFormat.match(code).hasMatch()) {
        report(0, QStringLiteral("PlainTextEdit must fix its format to TextEdit.PlainText"));
    }
    if (!isPlainText && !isPlainTextEdit) {
        for (auto match = textFormat.globalMatch(code); match.hasNext();) {
            report(match.next().capturedStart(), QStringLiteral("the text format is fixed by PlainText alone"));
        }
    }

    // Controls that draw their `text` through the style's own Text, unless they replace it.
    static const QRegularExpression textControl(QStringLiteral(
        R"((?<![\w.])(Button|RoundButton|ToolButton|DelayButton|CheckBox|RadioButton|Switch|MenuItem|ItemDelegate|TabButton|CheckDelegate|SwitchDelegate|RadioDelegate)\s*\{)"));
    static const QRegularExpression plainContent(QStringLiteral(R"(contentItem\s*:\s*PlainText\s*\{)"));
    for (auto match = textControl.globalMatch(code); match.hasNext();) {
        const auto found = match.next();
        const QString block = blockAt(code, found.capturedEnd() - 1);
        if (!plainContent.match(block).hasMatch()) {
            report(found.capturedStart(1),
                   QStringLiteral("%1 draws its text through the style; give it contentItem: PlainText")
                       .arg(found.captured(1)));
        }
    }
    return findings;
}

} // namespace

class TestQmlPlainTextRule : public QObject {
    Q_OBJECT

private slots:
    void ruleFindsMarkupReaders_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("findings");
        QTest::newRow("Text") << "A.qml"
                              << "Item {\n  Text { text: page.title }\n}" << 1;
        QTest::newRow("inline component of Text") << "A.qml"
                                                  << "Item {\n  component T: Text { }\n}" << 1;
        QTest::newRow("Label, TextEdit, TextArea") << "A.qml"
                                                   << "Label {}\nTextEdit {}\nTextArea {}" << 3;
        QTest::newRow("PlainText made rich") << "A.qml"
                                             << "PlainText { textFormat: Text.RichText }" << 1;
        QTest::newRow("attached tooltip") << "A.qml"
                                          << "Item { ToolTip.text: name; ToolTip.visible: true }" << 1;
        QTest::newRow("style tooltip") << "A.qml"
                                       << "Item { ToolTip { text: name } }" << 1;
        QTest::newRow("menu item with the style's text") << "A.qml"
                                                         << "Menu { delegate: MenuItem { } }" << 1;
        QTest::newRow("menu item with plain text")
            << "A.qml"
            << "Menu { delegate: MenuItem { contentItem: PlainText { text: t } } }" << 0;
        QTest::newRow("PlainText and its kin")
            << "A.qml"
            << "Item {\n  PlainText { text: t }\n  HoverMarqueeText { }\n"
               "  TextMetrics { text: t }\n  TextInput { }\n  PlainToolTip { text: t }\n}"
            << 0;
        QTest::newRow("names in comments and strings")
            << "A.qml"
            << "// Text { }\nItem { property string s: \"Text { }\" /* Label {} */ }" << 0;
        QTest::newRow("the plain component itself") << "PlainText.qml"
                                                    << "Text {\n  textFormat: Text.PlainText\n}" << 0;
        QTest::newRow("the plain component made rich") << "PlainText.qml"
                                                       << "Text {\n  textFormat: Text.AutoText\n}" << 1;
        QTest::newRow("the plain edit itself") << "PlainTextEdit.qml"
                                               << "TextEdit {\n  textFormat: TextEdit.PlainText\n}" << 0;
        QTest::newRow("the plain edit made rich") << "PlainTextEdit.qml"
                                                  << "TextEdit {\n  textFormat: TextEdit.RichText\n}" << 1;
        QTest::newRow("the plain tooltip itself") << "PlainToolTipPopup.qml"
                                                  << "ToolTip { contentItem: PlainText { text: tip.text } }" << 0;
    }

    void ruleFindsMarkupReaders()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, source);
        QFETCH(int, findings);
        const QStringList found = plainTextFindings(fileName, source);
        QVERIFY2(found.size() == findings, qPrintable(found.join('\n')));
    }

    void everyScreenShowsTextPlainly()
    {
        QDirIterator files(QStringLiteral(BRINDLE_SOURCE_DIR "/qml"), {QStringLiteral("*.qml")}, QDir::Files,
                           QDirIterator::Subdirectories);
        QStringList findings;
        int count = 0;
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            findings << plainTextFindings(files.fileName(), QString::fromUtf8(file.readAll()));
            ++count;
        }
        QVERIFY(count > 40);
        QVERIFY2(findings.isEmpty(), qPrintable(findings.join('\n')));
    }
};

QTEST_GUILESS_MAIN(TestQmlPlainTextRule)
#include "test_qml_plain_text_rule.moc"

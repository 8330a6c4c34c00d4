// The page host's editing part (editing operations, clearFocus) and the top-edge colour of its
// chrome part, run by a real page.

#include "browser/page_host_chrome.h"
#include "browser/page_host_editing.h"
#include "browser/page_scripts.h"
#include "support/page_host_wiring.h"
#include "support/web_page.h"

#include <QSignalSpy>
#include <QWebEnginePage>

using namespace brindle;
using brindle::test::answerScriptsFrom;
using brindle::test::WebPage;

namespace {

const QString kFixture = QStringLiteral(
    "<!doctype html><html><body>"
    "<input id='plain'>"
    "<input id='mail' type='email'>"
    "<textarea id='area'></textarea>"
    "<div id='rich' contenteditable='true'></div>"
    "<form id='form'><input id='inForm'></form>"
    "<script>"
    "window.inputs = [];"
    "document.addEventListener('input', function (e) { inputs.push(e.inputType || ''); });"
    "window.submits = 0;"
    "document.getElementById('form').addEventListener('submit', function (e) { submits++; e.preventDefault(); });"
    "</script></body></html>");

} // namespace

class TestPageEditing : public QObject {
    Q_OBJECT

private:
    WebPage m_web;
    PageScripts m_scripts;
    PageEditing m_editing{m_scripts};

    // Focuses the field and sets its value and selection.
    void prepare(const QString& id, const QString& value, int start, int end)
    {
        m_web.run(QStringLiteral("(function(){var el=document.getElementById('%1');el.focus();el.value=%2;"
                                 "try{el.setSelectionRange(%3,%4);}catch(e){}window.inputs=[];})()")
                      .arg(id, QStringLiteral("'") + value + QStringLiteral("'"))
                      .arg(start)
                      .arg(end));
    }

    QVariant field(const QString& id, const QString& member)
    {
        return m_web.run(QStringLiteral("(function(){var el=document.getElementById('%1');try{return el.%2;}"
                                        "catch(e){return null;}})()")
                             .arg(id, member));
    }

    // Runs an operation with a boolean answer and waits for it.
    template <typename Operation> bool answerOf(Operation operation)
    {
        std::optional<bool> answer;
        operation([&answer](bool ok) { answer = ok; });
        if (!QTest::qWaitFor([&answer] { return answer.has_value(); }, 10000)) {
            qWarning("no answer from the page");
            return false;
        }
        return *answer;
    }

    // Waits until every script sent before this point has run.
    void settle() { m_web.run(QStringLiteral("true"), QWebEngineScript::ApplicationWorld); }

private slots:
    void initTestCase()
    {
        answerScriptsFrom(m_web.page(), m_scripts);
        m_scripts.attach();
        QVERIFY(m_web.setHtml(kFixture));
    }

    void insertText_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("caret");

        QTest::newRow("empty field") << "plain"
                                     << "" << 0 << 0 << "ab"
                                     << "ab" << 2;
        QTest::newRow("selection replaced") << "plain"
                                            << "abcde" << 1 << 4 << "X"
                                            << "aXe" << 2;
        QTest::newRow("caret in the middle") << "area"
                                             << "ad" << 1 << 1 << "bc"
                                             << "abcd" << 3;
        // An e-mail field exposes no selection: the position counts as 0.
        QTest::newRow("field without selection") << "mail"
                                                 << "ab" << 2 << 2 << "x"
                                                 << "xab" << -1;
    }

    void insertText()
    {
        QFETCH(QString, id);
        QFETCH(QString, value);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QFETCH(int, caret);

        prepare(id, value, start, end);
        QVERIFY(answerOf([&](PageEditing::Done done) { m_editing.insertTextIntoPage(text, std::move(done)); }));
        QCOMPARE(field(id, QStringLiteral("value")).toString(), expected);
        if (caret >= 0) {
            QCOMPARE(field(id, QStringLiteral("selectionStart")).toInt(), caret);
        }
        QCOMPARE(m_web.run(QStringLiteral("inputs.join(',')")).toString(), QStringLiteral("insertText"));
    }

    void backspace_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("expected");

        QTest::newRow("character before the caret") << "plain"
                                                    << "abc" << 2 << 2 << true << "ac";
        QTest::newRow("selection removed") << "plain"
                                           << "abcde" << 1 << 4 << true << "ae";
        QTest::newRow("caret at the start") << "plain"
                                            << "abc" << 0 << 0 << false << "abc";
        QTest::newRow("field without selection") << "mail"
                                                 << "ab" << 2 << 2 << false << "ab";
    }

    void backspace()
    {
        QFETCH(QString, id);
        QFETCH(QString, value);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(bool, changed);
        QFETCH(QString, expected);

        prepare(id, value, start, end);
        QCOMPARE(answerOf([&](PageEditing::Done done) { m_editing.backspaceInPage(std::move(done)); }), changed);
        QCOMPARE(field(id, QStringLiteral("value")).toString(), expected);
        QCOMPARE(m_web.run(QStringLiteral("inputs.join(',')")).toString(),
                 changed ? QStringLiteral("deleteContentBackward") : QString());
    }

    void contentEditableTakesTextThroughTheEditingCommands()
    {
        m_web.run(QStringLiteral("document.getElementById('rich').focus()"));
        QVERIFY(answerOf(
            [&](PageEditing::Done done) { m_editing.insertTextIntoPage(QStringLiteral("hey"), std::move(done)); }));
        QVERIFY(answerOf([&](PageEditing::Done done) { m_editing.backspaceInPage(std::move(done)); }));
        QCOMPARE(m_web.run(QStringLiteral("document.getElementById('rich').textContent")).toString(),
                 QStringLiteral("he"));
    }

    void enterSubmitsFormsBreaksLinesAndClosesLoneFields()
    {
        prepare(QStringLiteral("inForm"), QStringLiteral("q"), 1, 1);
        m_editing.enterInPage();
        settle();
        QCOMPARE(m_web.run(QStringLiteral("submits")).toInt(), 1);

        prepare(QStringLiteral("area"), QStringLiteral("ab"), 1, 1);
        m_editing.enterInPage();
        settle();
        QCOMPARE(field(QStringLiteral("area"), QStringLiteral("value")).toString(), QStringLiteral("a\nb"));
        QCOMPARE(m_web.run(QStringLiteral("inputs.join(',')")).toString(), QStringLiteral("insertLineBreak"));

        prepare(QStringLiteral("plain"), QStringLiteral("x"), 1, 1);
        m_editing.enterInPage();
        settle();
        QCOMPARE(m_web.run(QStringLiteral("document.activeElement.id")).toString(), QString());
        QCOMPARE(m_web.run(QStringLiteral("submits")).toInt(), 1);
    }

    void blurForgetsTheFieldAndClearFocusReleasesTheView()
    {
        m_web.run(QStringLiteral("window.__brImeEl = document.getElementById('plain'); __brImeEl.focus();"),
                  QWebEngineScript::ApplicationWorld);
        m_editing.blurPageEditable();
        settle();
        QVERIFY(m_web.run(QStringLiteral("window.__brImeEl === null"), QWebEngineScript::ApplicationWorld).toBool());
        QCOMPARE(m_web.run(QStringLiteral("document.activeElement.id")).toString(), QString());

        prepare(QStringLiteral("plain"), QString(), 0, 0);
        QSignalSpy released(&m_editing, &PageEditing::keyboardFocusReleaseRequested);
        QSignalSpy cleared(&m_editing, &PageEditing::focusCleared);
        m_editing.clearFocus();
        QVERIFY(cleared.wait(10000));
        QCOMPARE(released.count(), 1);
        QCOMPARE(m_web.run(QStringLiteral("document.activeElement === document.body")).toBool(), true);
    }

    // The user went back to the page before the page answered the clearing (Enter in the
    // address field on a busy machine): the late answer leaves the page its keyboard.
    void pageGivenTheKeyboardBeforeTheAnswerKeepsIt()
    {
        prepare(QStringLiteral("plain"), QString(), 0, 0);
        QSignalSpy released(&m_editing, &PageEditing::keyboardFocusReleaseRequested);
        QSignalSpy cleared(&m_editing, &PageEditing::focusCleared);
        m_editing.clearFocus();
        m_editing.keepPageFocus();
        QVERIFY(cleared.wait(10000));
        QCOMPARE(released.count(), 0);
    }

    void topEdgeColourSampling_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QVariant>("expected");

        QTest::newRow("theme colour first")
            << "<meta name='theme-color' content=' #abc '><header style='background:red'></header>"
            << QVariant(QStringLiteral("#abc"));
        QTest::newRow("header background")
            << "<nav style='background:rgb(1, 2, 3)'></nav>" << QVariant(QStringLiteral("rgb(1, 2, 3)"));
        QTest::newRow("body background") << "<body style='background:#102030'></body>"
                                         << QVariant(QStringLiteral("rgb(16, 32, 48)"));
        QTest::newRow("nothing usable") << "<header style='background:transparent'></header>" << QVariant();
    }

    void topEdgeColourSampling()
    {
        QFETCH(QString, html);
        QFETCH(QVariant, expected);

        WebPage page;
        QVERIFY(page.setHtml(html));
        const QVariant sampled = page.run(pageScript(QStringLiteral("top_edge_color")));
        QCOMPARE(sampled.isNull(), expected.isNull());
        if (!expected.isNull()) {
            QCOMPARE(sampled.toString(), expected.toString());
        }
    }

    void finishedLoadReportsTheTopEdgeColourOnlyWhenAsked()
    {
        QVERIFY(m_web.setHtml(QStringLiteral("<meta name='theme-color' content='#336699'><p>x</p>")));
        const PageContext context;
        PageChrome chrome(context, m_scripts);
        QSignalSpy colours(&chrome, &PageChrome::topEdgeColor);
        chrome.setSampleTopEdgeColor(true);
        chrome.pageLoaded();
        QVERIFY(colours.wait(10000));
        QCOMPARE(colours.at(0).at(0).value<QColor>(), QColor(0x33, 0x66, 0x99));

        chrome.setSampleTopEdgeColor(false);
        chrome.pageLoaded();
        QTest::qWait(0);
        settle();
        QCOMPARE(colours.count(), 1);
        QVERIFY(m_web.setHtml(kFixture));
    }

    void withoutAWebViewOperationsGiveFalseAtOnce()
    {
        PageScripts scripts;
        PageEditing detached(scripts);
        QSignalSpy requests(&scripts, &PageScripts::scriptRequested);
        std::optional<bool> answer;
        detached.insertTextIntoPage(QStringLiteral("a"), [&answer](bool ok) { answer = ok; });
        QCOMPARE(answer, std::optional<bool>(false));

        QSignalSpy cleared(&detached, &PageEditing::focusCleared);
        detached.clearFocus();
        QCOMPARE(cleared.count(), 1);
        QCOMPARE(requests.count(), 0);
    }

    void detachingAnswersScriptsStillWaiting()
    {
        PageScripts scripts;
        PageEditing editing(scripts);
        scripts.attach();
        std::optional<bool> answer;
        editing.backspaceInPage([&answer](bool ok) { answer = ok; });
        QVERIFY(!answer.has_value()); // nobody runs it: the page is gone before it answers
        scripts.detach();
        QCOMPARE(answer, std::optional<bool>(false));
    }
};

BRINDLE_WEB_TEST_MAIN(TestPageEditing)
#include "test_page_editing.moc"

#pragma once

#include "web_page.h"

#include <QApplication>
#include <QString>
#include <Qt>
#include <memory>

class QWebEngineView;
class QWidget;

namespace brindle::test {

// Shows a WebPage in a real web view (offscreen here), so that a test acts on the page as a
// person does: its clicks and key presses reach the engine as real input, trusted and with the
// user's activation, which nothing a script does can give.
class PageInput {
public:
    explicit PageInput(WebPage& page);
    ~PageInput();

    // Clicks the middle of the first element of the top document that `selector` finds, and
    // returns once the document has heard the click (its own listeners have run by then); false
    // when there is no such element, it has no box, or the click never arrives.
    bool click(const QString& selector);
    // Presses and releases the key, for whatever the page has focused, and returns once the
    // document has heard it; false when it never does.
    bool press(Qt::Key key);

private:
    QWidget* input();
    int heard(const QString& type);

    WebPage& m_page;
    std::unique_ptr<QWebEngineView> m_view;
};

} // namespace brindle::test

// main() for tests that use PageInput: a web view is a widget, so the application is one too.
#define BRINDLE_WEB_VIEW_TEST_MAIN(TestClass)                                                                          \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);                                                    \
        QApplication app(argc, argv);                                                                                  \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }

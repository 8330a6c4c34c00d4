#pragma once
// The whole browser in-process on the current temporary profile: container, boot gate, OS
// integration and the QML shell, with the helpers a test needs to drive it as a user would.
#include "app/boot_gate.h"
#include "app/qml_registration.h"
#include "browser/page_host.h"
#include "core/local_db.h"
#include "services/desktop_native_side.h"
#include "services/os_browser_integration.h"
#include "services/secure_key_store.h"
#include "shell/app_container.h"
#include "support/set_memory_gauge.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQuickTest/quicktest.h>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <memory>

namespace brindle::test {

inline constexpr int kTimeoutMs = 30000;

struct RunningBrowser {
    // The vault's key, kept in memory: the test never touches the user's keyring.
    InMemoryKeyStore keyStore;
    // The system's memory as the browser sees it: plenty, until a test makes it short.
    SetMemoryGauge memoryGauge;
    AppContainer container{{.keyStore = &keyStore, .memoryGauge = &memoryGauge}};
    BootGate gate{&container};
    // Programs the browser asked the system to start, with their arguments.
    QList<QStringList> started;
    DesktopNativeSide native{QString(), [this](const QString& program, const QStringList& arguments) {
                                 started.append(QStringList{program} + arguments);
                                 return true;
                             }};
    OsBrowserIntegration os{&native};
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow* window = nullptr;

    RunningBrowser()
    {
        container.setOsIntegration(&os);
        exposeQmlSingletons(&container, &gate);
        engine = std::make_unique<QQmlApplicationEngine>();
        prepareChromeEngine(engine.get());
        engine->load(QUrl("qrc:/qt/qml/Brindle/qml/shell/Main.qml"));
        window = qobject_cast<QQuickWindow*>(engine->rootObjects().value(0));
        native.setWindow(window);
        gate.boot();
        // The shell builds its chrome on the turn after its page view; a test starts from the
        // finished window, as a user does.
        QTRY_VERIFY_WITH_TIMEOUT(gate.phase() != BootGate::Phase::Ready || shellComplete(), kTimeoutMs);
    }
    ~RunningBrowser()
    {
        engine.reset();
        LocalDb::close();
    }

    QObject* find(const char* name) const { return window->findChild<QObject*>(name); }
    QObject* shell() const { return find("shell"); }
    bool shellComplete() const
    {
        const QObject* browserShell = find("browserShell");
        return browserShell && browserShell->property("chromeComplete").toBool();
    }
    bool showingHome() const { return shell()->property("showHome").toBool(); }

    void click(const char* name)
    {
        QQuickItem* item = qobject_cast<QQuickItem*>(find(name));
        QVERIFY2(item, name);
        clickAt(item, 0.5);
    }

    // Clicks `item` at `across` of its width, half-way down, once pending layout has run (a
    // list that just changed may still have its rows at their old places).
    void clickAt(QQuickItem* item, qreal across)
    {
        QVERIFY(QQuickTest::qWaitForPolish(window));
        // A screen that slides in is clicked once it has arrived.
        const QRectF inside(0, 0, window->width(), window->height());
        QPointF point;
        QTRY_VERIFY(
            (point = item->mapToScene(QPointF(item->width() * across, item->height() / 2)), inside.contains(point)));
        QTest::mouseClick(window, Qt::LeftButton, {}, point.toPoint());
    }

    // Scrolls the list around `item` so that the whole item is in view, as a person would.
    void scrollIntoView(QQuickItem* item)
    {
        QQuickItem* list = item->parentItem();
        while (list && !list->inherits("QQuickFlickable")) {
            list = list->parentItem();
        }
        QVERIFY(list);
        auto* content = list->property("contentItem").value<QQuickItem*>();
        const qreal top = item->mapToItem(content, QPointF(0, 0)).y();
        list->setProperty("contentY", std::max<qreal>(0, top + item->height() - list->height()));
    }

    // Types into the focused address field, replacing its text, without submitting it.
    void typeIntoAddressField(const QString& text)
    {
        QQuickItem* field = qobject_cast<QQuickItem*>(find("addressInput"));
        QVERIFY(field);
        field->forceActiveFocus();
        QTRY_VERIFY(field->hasActiveFocus());
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : text) {
            QTest::keyClick(window, c.toLatin1());
        }
    }

    void typeAddress(const QString& text)
    {
        typeIntoAddressField(text);
        QTest::keyClick(window, Qt::Key_Return);
    }

    // Waits until the page host has finished the page's load (history, bridges and all).
    void waitForPageLoaded() const
    {
        QTRY_VERIFY_WITH_TIMEOUT(shell()->property("pageProgress").toDouble() == 1.0, kTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!shell()->property("pageLoading").toBool(), kTimeoutMs);
    }

    // Waits until the page shows the document of `address`, complete, and the browser has seen
    // its load end. The page before it counts as loaded until the new load starts, so waiting
    // for the load alone can pass before the new page has begun.
    void waitForDocument(const QString& address) const
    {
        QTRY_COMPARE_WITH_TIMEOUT(evaluateInPage(QStringLiteral("location.href + ' ' + document.readyState")),
                                  address + QStringLiteral(" complete"), kTimeoutMs);
        waitForPageLoaded();
    }

    // The active tab's page view, while a page is shown.
    QObject* pageView() const { return find("browserShell")->property("pageView").value<QObject*>(); }
    // The active tab's page host, while its page is shown.
    PageHost* pageHost() const { return pageView() ? pageView()->property("host").value<PageHost*>() : nullptr; }
    QQuickItem* webView() const { return pageView() ? pageView()->property("webView").value<QQuickItem*>() : nullptr; }

    // Items named `name` under the item named `container`, found in the visual tree (list
    // delegates are no QObject children of their list).
    QList<QQuickItem*> visualChildren(const char* container, const char* name) const
    {
        QList<QQuickItem*> found;
        QList<QQuickItem*> pending{qobject_cast<QQuickItem*>(find(container))};
        pending.removeAll(nullptr);
        while (!pending.isEmpty()) {
            QQuickItem* item = pending.takeFirst();
            if (item->objectName() == QLatin1String(name)) {
                found << item;
            }
            pending << item->childItems();
        }
        return found;
    }

    // The desktop menu's entry with this label, once the menu shows it.
    QQuickItem* menuEntry(const QString& label) const
    {
        for (QQuickItem* row : visualChildren("menuCard", "menuRow")) {
            if (row->property("label").toString() == label) {
                return row;
            }
        }
        return nullptr;
    }

    QList<QQuickItem*> suggestionRows() const { return visualChildren("historySuggestions", "suggestionRow"); }

    // The value of a script run in the page (through the developer panel's Evaluate, which
    // answers with {"value": ...}).
    QString evaluateInPage(const QString& expression) const
    {
        PageHost* host = pageHost();
        if (!host) {
            return QStringLiteral("(no page)");
        }
        QString answer;
        bool done = false;
        host->developer()->evaluateDeveloperJavaScript(expression, [&](const QString& result, const QString& error) {
            answer = error.isEmpty() ? QJsonDocument::fromJson(result.toUtf8()).object().value("value").toString()
                                     : QStringLiteral("error: ") + error;
            done = true;
        });
        if (!QTest::qWaitFor([&] { return done; }, kTimeoutMs)) {
            return QStringLiteral("(no answer)");
        }
        return answer;
    }

    // Clicks the middle of the page's first element that `selector` (without quotes) finds, as
    // the user does: real input through the window, once the page takes it (the engine drops
    // input for a new document until it is on screen, so the pointer moves until the page hears
    // it). False when the element has no box or the page never hears the pointer.
    bool clickInPage(const QString& selector, Qt::MouseButton button = Qt::LeftButton,
                     Qt::KeyboardModifiers modifiers = {})
    {
        QQuickItem* view = webView();
        if (!view) {
            return false;
        }
        evaluateInPage(QStringLiteral("window.__heardPointer = false;"
                                      "addEventListener('mousemove', function (e) {"
                                      "  if (e.isTrusted) window.__heardPointer = true; }, true), ''"));
        int moves = 0;
        const bool heard = QTest::qWaitFor(
            [&] {
                QTest::mouseMove(window, view->mapToScene(QPointF(1 + ++moves % 2, 1)).toPoint());
                return evaluateInPage(QStringLiteral("String(window.__heardPointer)")) == QLatin1String("true");
            },
            kTimeoutMs);
        // Zoom 1 in an offscreen window: one CSS pixel per item pixel.
        const QStringList middle =
            evaluateInPage(QStringLiteral("(function (r) { return r.width && r.height ?"
                                          " (r.left + r.width / 2) + ',' + (r.top + r.height / 2) : ''; })"
                                          "(document.querySelector('%1').getBoundingClientRect())")
                               .arg(selector))
                .split(QLatin1Char(','));
        if (!heard || middle.size() != 2) {
            return false;
        }
        const QPointF inView(middle.at(0).toDouble(), middle.at(1).toDouble());
        QTest::mouseClick(window, button, modifiers, view->mapToScene(inView).toPoint());
        return true;
    }

    // Visible items named `name` anywhere in the window, pop-ups included.
    QList<QQuickItem*> shownItems(const char* name) const
    {
        QList<QQuickItem*> found;
        QList<QQuickItem*> pending{window->contentItem()};
        while (!pending.isEmpty()) {
            QQuickItem* item = pending.takeFirst();
            if (item->objectName() == QLatin1String(name) && item->isVisible()) {
                found << item;
            }
            pending << item->childItems();
        }
        return found;
    }

    QQuickItem* shownItem(const char* name) const
    {
        const QList<QQuickItem*> items = shownItems(name);
        return items.isEmpty() ? nullptr : items.first();
    }

    // A dialog, menu or sheet on screen whose opening transition still runs (a pop-up counts as
    // opened only once it has ended).
    bool popupOpening() const
    {
        QList<QQuickItem*> pending{window->contentItem()};
        while (!pending.isEmpty()) {
            QQuickItem* item = pending.takeFirst();
            if (item->inherits("QQuickPopupItem") && item->isVisible() && item->parent() &&
                !item->parent()->property("opened").toBool()) {
                return true;
            }
            pending << item->childItems();
        }
        return false;
    }

    bool shown(const char* name) const
    {
        auto* item = qobject_cast<QQuickItem*>(find(name));
        return item && item->isVisible();
    }

    bool waitShown(const char* name) const
    {
        return QTest::qWaitFor([&] { return shownItem(name) != nullptr; }, kTimeoutMs);
    }

    // Clicks the middle of the item named `name` once it is shown; false when it never is.
    bool clickShown(const char* name)
    {
        if (!waitShown(name)) {
            return false;
        }
        clickAt(shownItem(name), 0.5);
        return true;
    }

    // With BRINDLE_SCREENSHOT_DIR set, keeps a picture of the window there as `name`.png, taken
    // once every pop-up has finished opening (until then a dialog may still be transparent, and
    // two pictures taken in the same moment agree all the same) and two pictures in a row agree.
    // False when none could be.
    bool keepPicture(const QString& name) const
    {
        const QString folder = qEnvironmentVariable("BRINDLE_SCREENSHOT_DIR");
        if (folder.isEmpty()) {
            return true;
        }
        if (!QTest::qWaitFor([this] { return !popupOpening(); }, kTimeoutMs) || !QQuickTest::qWaitForPolish(window)) {
            return false;
        }
        QImage picture;
        const bool still = QTest::qWaitFor(
            [&] {
                const QImage next = window->grabWindow();
                const bool same = !next.isNull() && next == picture;
                picture = next;
                return same;
            },
            kTimeoutMs);
        return still && picture.save(QDir(folder).filePath(name + QStringLiteral(".png")));
    }
};

// The helpers of `app` drive `window` (another window of the same browser, such as a private
// one) for as long as this lives.
class DrivingWindow {
public:
    DrivingWindow(RunningBrowser& app, QQuickWindow* window) : m_app(app), m_previous(app.window)
    {
        app.window = window;
    }
    ~DrivingWindow() { m_app.window = m_previous; }
    DrivingWindow(const DrivingWindow&) = delete;
    DrivingWindow& operator=(const DrivingWindow&) = delete;

private:
    RunningBrowser& m_app;
    QQuickWindow* m_previous;
};

// The main() of a test of the whole browser: the web engine set up as the program does, then
// the test's slots.
template <class Test> int runBrowserTest(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QtWebEngineQuick::initialize();
    QGuiApplication app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace brindle::test

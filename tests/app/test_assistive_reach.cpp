// What a screen reader and the keyboard reach in the whole browser. On the main screens, desktop
// and phone, every control a screen reader can reach on screen has a name. A control is an item with an interactive
// role, or an item that takes a left click (MouseArea, TapHandler) unless it is marked as a mere backdrop
// (Accessible.ignored on the MouseArea, or on the item that holds the TapHandler). Every offender is reported with its
// name, file and place. The settings opened from the keyboard take the keyboard, and give it back to the page when they
// close.
#include "core/service_endpoint.h"
#include "running_browser.h"
#include "support/html_route.h"
#include "support/local_http_server.h"
#include "support/temp_profile.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngineExtensionPlugin>
#include <QtTest>
#include <httplib.h>

Q_IMPORT_QML_PLUGIN(BrindlePlugin)

using namespace brindle;
using test::kTimeoutMs;

namespace {

// The Accessible attached to `object`, when QML (or a control) has set any of it.
const QObject* accessibleOf(const QObject* object)
{
    for (const QObject* child : object->children()) {
        if (child->inherits("QQuickAccessibleAttached")) {
            return child;
        }
    }
    return nullptr;
}

QAccessible::Role roleOf(const QObject* object)
{
    const QObject* accessible = accessibleOf(object);
    return accessible ? QAccessible::Role(accessible->property("role").toInt()) : QAccessible::NoRole;
}

bool ignored(const QObject* object)
{
    const QObject* accessible = accessibleOf(object);
    return accessible && accessible->property("ignored").toBool();
}

// The name a screen reader reads out.
QString nameOf(QQuickItem* item)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(item);
    return face ? face->text(QAccessible::Name).trimmed() : QString();
}

bool interactive(QAccessible::Role role)
{
    static const QList<QAccessible::Role> roles{
        QAccessible::Button,   QAccessible::CheckBox, QAccessible::RadioButton,  QAccessible::MenuItem,
        QAccessible::ListItem, QAccessible::PageTab,  QAccessible::ComboBox,     QAccessible::Link,
        QAccessible::Slider,   QAccessible::SpinBox,  QAccessible::ButtonMenu,   QAccessible::ButtonDropDown,
        QAccessible::Cell,     QAccessible::TreeItem, QAccessible::EditableText,
    };
    return roles.contains(role);
}

// Roles that only hold other items: a click target inside one still needs a name of its own.
bool container(QAccessible::Role role)
{
    static const QList<QAccessible::Role> roles{
        QAccessible::NoRole, QAccessible::Client,    QAccessible::Pane,        QAccessible::Window,
        QAccessible::Dialog, QAccessible::Grouping,  QAccessible::PageTabList, QAccessible::List,
        QAccessible::Table,  QAccessible::ScrollBar, QAccessible::PopupMenu,   QAccessible::ToolBar,
    };
    return roles.contains(role);
}

bool takesLeftClicks(const QObject* object)
{
    if (object->inherits("QQuickMouseArea") || object->inherits("QQuickTapHandler")) {
        return object->property("enabled").toBool() && (object->property("acceptedButtons").toInt() & Qt::LeftButton);
    }
    return false;
}

// Seen by the user: shown, not see-through, and at least partly inside the window.
bool onScreen(QQuickItem* item, const QRectF& window)
{
    if (!item->isVisible() || item->width() <= 0 || item->height() <= 0) {
        return false;
    }
    for (const QQuickItem* up = item; up; up = up->parentItem()) {
        if (up->opacity() <= 0) {
            return false;
        }
    }
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).intersects(window);
}

QString describe(QQuickItem* item, const char* why)
{
    const QQmlContext* context = qmlContext(item);
    const QPointF at = item->mapToScene(QPointF(0, 0));
    return QStringLiteral("%1 \"%2\" (%3) in %4 at %5,%6")
        .arg(QLatin1String(why), item->objectName(), QLatin1String(item->metaObject()->className()),
             context ? context->baseUrl().fileName() : QStringLiteral("?"))
        .arg(at.x())
        .arg(at.y());
}

// The click targets and controls in view that a screen reader cannot name.
QStringList unnamedControls(QQuickWindow* window)
{
    const QRectF inside(0, 0, window->width(), window->height());
    QStringList offenders;
    QList<QQuickItem*> pending{window->contentItem()};
    while (!pending.isEmpty()) {
        QQuickItem* item = pending.takeFirst();
        pending << item->childItems();
        // An ignored item is a backdrop or a pointer shortcut, no control of its own.
        if (!onScreen(item, inside) || !item->isEnabled() || ignored(item)) {
            continue;
        }
        if (interactive(roleOf(item)) && nameOf(item).isEmpty()) {
            offenders << describe(item, "unnamed control");
        }
        bool clickable = takesLeftClicks(item);
        // Its pointer handlers; child items are visited on their own.
        for (const QObject* child : item->children()) {
            clickable = clickable || (!qobject_cast<const QQuickItem*>(child) && takesLeftClicks(child));
        }
        if (!clickable) {
            continue;
        }
        // The click belongs to the nearest item that says what it is.
        QQuickItem* owner = item;
        while (owner && container(roleOf(owner))) {
            owner = owner->parentItem();
            if (owner && owner->inherits("QQuickFlickable")) {
                owner = nullptr;
            }
        }
        if (!owner || nameOf(owner).isEmpty()) {
            offenders << describe(item, "unnamed click target");
        }
    }
    return offenders;
}

} // namespace

class TestAssistiveReach : public QObject {
    Q_OBJECT

    std::unique_ptr<test::LocalHttpServer> m_server;
    std::unique_ptr<test::TempProfile> m_profile;
    std::unique_ptr<test::RunningBrowser> m_app;
    QString m_openedName;

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<test::LocalHttpServer>([](httplib::Server& routes) {
            test::htmlRoute(routes, "/page", "<title>Reach</title><p>text</p><a href='/page'>link</a><input id=q>");
        });
        ServiceEndpoint::setBase(m_server->url("/"));
        m_profile = std::make_unique<test::TempProfile>();
        // As when a screen reader runs: controls publish their roles and names only then.
        QAccessible::setActive(true);
        m_app = std::make_unique<test::RunningBrowser>();
        QVERIFY(m_app->window);
        QTRY_VERIFY_WITH_TIMEOUT(m_app->shell() && m_app->shell()->property("hasActiveTab").toBool(), kTimeoutMs);
        QVERIFY(QTest::qWaitForWindowExposed(m_app->window));
    }

    // Escape closes whatever a case opened, so that the next one starts from its own screen.
    void cleanup()
    {
        const auto open = [this] { return !m_openedName.isEmpty() && m_app->shownItem(m_openedName.toLatin1()); };
        for (int presses = 0; presses < 4 && open(); ++presses) {
            QTest::keyClick(m_app->window, Qt::Key_Escape);
            (void)QTest::qWaitFor([&] { return !open(); }, 1000);
        }
        m_openedName.clear();
    }

    void everyControlInViewHasAName_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("opened");
        // The loaded page comes first: the home screens after it show it among the recent sites.
        QTest::newRow("loaded page") << 1280 << "/page" << 0 << 0 << "";
        QTest::newRow("desktop home") << 1280 << "" << 0 << 0 << "";
        QTest::newRow("menu") << 1280 << "" << int(Qt::Key_F) << int(Qt::AltModifier) << "menuCard";
        QTest::newRow("settings") << 1280 << "" << int(Qt::Key_Comma) << int(Qt::ControlModifier) << "settingsPanel";
        QTest::newRow("history") << 1280 << "" << int(Qt::Key_H) << int(Qt::ControlModifier) << "historyScreen";
        QTest::newRow("downloads") << 1280 << "" << int(Qt::Key_J) << int(Qt::ControlModifier) << "downloadsScreen";
        QTest::newRow("developer panel") << 1280 << "/page" << int(Qt::Key_U) << int(Qt::ControlModifier)
                                         << "developerPanel";
        QTest::newRow("phone home") << 430 << "" << 0 << 0 << "";
        QTest::newRow("phone menu") << 430 << "" << int(Qt::Key_F) << int(Qt::AltModifier) << "menuSheet";
    }

    void everyControlInViewHasAName()
    {
        QFETCH(int, width);
        QFETCH(QString, path);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, opened);

        m_app->window->resize(width, 860);
        QTRY_COMPARE(m_app->window->contentItem()->width(), qreal(width));
        QTRY_VERIFY(m_app->shown(width < 640 ? "phoneBar" : "desktopChrome"));
        if (path.isEmpty()) {
            QTest::keyClick(m_app->window, Qt::Key_T, Qt::ControlModifier);
            QTRY_VERIFY(m_app->showingHome());
        } else {
            const QString address = m_server->url(path).toString();
            m_app->typeAddress(address);
            m_app->waitForDocument(address);
        }
        if (key != 0) {
            m_openedName = opened;
            QTest::keyClick(m_app->window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QVERIFY2(m_app->waitShown(opened.toLatin1()), qPrintable(opened));
        }
        QVERIFY(!m_app->popupOpening() || QTest::qWaitFor([this] { return !m_app->popupOpening(); }, kTimeoutMs));
        QVERIFY(QQuickTest::qWaitForPolish(m_app->window));

        const QStringList offenders = unnamedControls(m_app->window);
        QVERIFY2(offenders.isEmpty(), qPrintable(QLatin1Char('\n') + offenders.join(QLatin1Char('\n'))));
    }

    void settingsShortcutGivesThePanelTheKeyboard()
    {
        m_app->window->resize(1280, 860);
        QTRY_VERIFY(m_app->shown("desktopChrome"));
        const QString address = m_server->url("/page").toString();
        m_app->typeAddress(address);
        m_app->waitForDocument(address);
        QTRY_VERIFY(m_app->webView()->hasActiveFocus());

        m_openedName = QStringLiteral("settingsPanel");
        QTest::keyClick(m_app->window, Qt::Key_Comma, Qt::ControlModifier);
        QVERIFY(m_app->waitShown("settingsPanel"));
        auto* panel = qobject_cast<QQuickItem*>(m_app->find("settingsPanel"));
        QTRY_VERIFY(panel->hasActiveFocus());
        QVERIFY(!m_app->webView()->hasActiveFocus());
        // The panel's rows come next in its focus chain, not the page.
        QQuickItem* next = panel->nextItemInFocusChain(true);
        QVERIFY(next && panel->isAncestorOf(next));

        QTest::keyClick(m_app->window, Qt::Key_Comma, Qt::ControlModifier);
        QTRY_VERIFY(!m_app->find("settingsPanel"));
        QTRY_VERIFY(m_app->webView()->hasActiveFocus());
    }

    void cleanupTestCase()
    {
        m_app.reset();
        m_profile.reset();
    }
};

int main(int argc, char** argv) { return test::runBrowserTest<TestAssistiveReach>(argc, argv); }

#include "test_assistive_reach.moc"

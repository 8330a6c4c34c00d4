/*
 * Checks kit controls as a keyboard or screen-reader user meets them: Tab moves the focus in and
 * shows a ring in the accent colour, a key press fires the signal once, and the accessible name is
 * the visible label or tooltip. windowWith builds the QML for one control, m_env shows it, and
 * control() and ring() look the items up again at each call. The window must be shown before
 * either lookup is used. m_env is shared by the tests, along with its theme mode, so init sets the
 * mode back to light before each run.
 */
#include "core/theme/desktop_colors.h"
#include "panel_test_window.h"
#include "providers/theme_mode_controller.h"

#include <QAccessible>
#include <QQmlEngineExtensionPlugin>
#include <QtTest>

// Refers to the statically linked QML plugin by name, so that the linker keeps it and "import
// Brindle" resolves at run time.
Q_IMPORT_QML_PLUGIN(BrindlePlugin)

using namespace brindle;

namespace {

// One kit control after a plain focusable item, so that Tab moves the focus onto the control,
// and a counter of its presses. `declaration` opens the control's braces with its own properties.
QByteArray windowWith(const QByteArray& declaration, const QByteArray& pressSignal)
{
    // The declaration leaves its brace open and the text after pressSignal closes it, so a
    // declaration with a closing brace of its own would break the QML.
    return R"(
import QtQuick
import QtQuick.Window
import Brindle
Window {
    width: 480; height: 240
    property int presses: 0
    Item { objectName: "before"; width: 10; height: 10; activeFocusOnTab: true; focus: true }
    )" + declaration +
           R"(
        objectName: "control"
        y: 40; width: 320
        )" +
           pressSignal + R"(: presses++
    }
}
)";
}

} // namespace

class TestKitControls : public QObject {
    Q_OBJECT

    test::PanelTestWindow m_env;

    QQuickItem* control() const { return m_env.find<QQuickItem>(QStringLiteral("control")); }

    // The control's focus ring: the one item of that kind in the control's visual tree.
    QQuickItem* ring() const
    {
        // QML appends a generated suffix to the class name of a type defined in QML, so only the
        // start of the name is compared.
        const auto rings = m_env.visualItems(
            [](QQuickItem* item) { return QByteArray(item->metaObject()->className()).startsWith("FocusRing"); });
        // Several rings give a null pointer just as none does, so QVERIFY(ring()) also checks that
        // the control has a single one.
        return rings.size() == 1 ? rings.first() : nullptr;
    }

private slots:
    // Runs before each data row too. theRingFollowsTheThemeMode leaves the mode dark, and the
    // light accent expected elsewhere depends on this reset.
    void init() { m_env.container().themeMode()->setMode(prefs::AppThemeMode::light); }

    void tabShowsTheRingAndKeysPress_data()
    {
        QTest::addColumn<QByteArray>("declaration");
        QTest::addColumn<QByteArray>("pressSignal");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("key");
        // The rows differ in the key as well as in the control: Space, Return and the keypad's
        // Enter each have to count as a press.
        QTest::newRow("icon button") << QByteArray(R"(IconButton { icon: "close"; tooltip: "Close")")
                                     << QByteArray("onClicked") << "Close" << int(Qt::Key_Space);
        QTest::newRow("text button") << QByteArray(R"(TextButton { text: "Save")") << QByteArray("onClicked") << "Save"
                                     << int(Qt::Key_Return);
        QTest::newRow("list row") << QByteArray(R"(ListRow { icon: "key"; title: "Passwords"; subtitle: "Stored here")")
                                  << QByteArray("onTapped") << "Passwords" << int(Qt::Key_Enter);
        QTest::newRow("toggle row") << QByteArray(R"(ToggleRow { title: "Ad blocker")") << QByteArray("onToggled")
                                    << "Ad blocker" << int(Qt::Key_Space);
    }

    void tabShowsTheRingAndKeysPress()
    {
        QFETCH(QByteArray, declaration);
        QFETCH(QByteArray, pressSignal);
        QFETCH(QString, name);
        QFETCH(int, key);
        QQuickWindow* window = m_env.show(windowWith(declaration, pressSignal));
        QVERIFY(window);
        QVERIFY(ring());
        // The focus starts on the "before" item, so a ring visible here would be drawn without
        // focus.
        QVERIFY(!ring()->isVisible());

        QTest::keyClick(window, Qt::Key_Tab);
        // Active focus also needs an active window, which may come later through the event loop,
        // hence the retrying check.
        QTRY_VERIFY(control()->hasActiveFocus());
        QVERIFY(ring()->isVisible());
        // "border" is a grouped property, so it is read as an object first and its colour is taken
        // from that.
        QCOMPARE(ring()->property("border").value<QObject*>()->property("color").value<QColor>(),
                 VeskDesktopColors::light().accent);

        QTest::keyClick(window, Qt::Key(key));
        // An exact count, so a key handled twice fails as much as a key ignored.
        QCOMPARE(window->property("presses").toInt(), 1);

        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control());
        QVERIFY(accessible);
        // The list row also has a subtitle, yet the name expected for it is the title alone,
        // "Passwords".
        QCOMPARE(accessible->text(QAccessible::Name), name);

        QTest::keyClick(window, Qt::Key_Backtab);
        QTRY_VERIFY(!control()->hasActiveFocus());
        QVERIFY(!ring()->isVisible());
    }

    // The ring takes the accent of the brightness in force, and follows a change of the mode.
    void theRingFollowsTheThemeMode()
    {
        QQuickWindow* window = m_env.show(windowWith(R"(TextButton { text: "Save")", "onClicked"));
        QVERIFY(window);
        QTest::keyClick(window, Qt::Key_Tab);
        QTRY_VERIFY(ring()->isVisible());
        const auto ringColor = [this] {
            return ring()->property("border").value<QObject*>()->property("color").value<QColor>();
        };
        QCOMPARE(ringColor(), VeskDesktopColors::light().accent);
        m_env.container().themeMode()->setMode(prefs::AppThemeMode::dark);
        // Polled, because the new colour may reach the ring only after some turns of the event
        // loop.
        QTRY_COMPARE(ringColor(), VeskDesktopColors::dark().accent);
    }

    void aToggleRowAsksForTheOppositeOfItsValue_data()
    {
        QTest::addColumn<bool>("value");
        QTest::newRow("off") << false;
        QTest::newRow("on") << true;
    }

    void aToggleRowAsksForTheOppositeOfItsValue()
    {
        QFETCH(bool, value);
        // `asked` is added to the row itself, so that the handler below can store the signal's
        // argument where the test can read it.
        const QByteArray row = "ToggleRow { title: \"Ad blocker\"; value: " + QByteArray(value ? "true" : "false") +
                               "; property var asked: null";
        // windowWith appends ": presses++" to this text. It therefore ends in a bare "onTapped",
        // and the row gets two complete handlers.
        QQuickWindow* window = m_env.show(windowWith(row, "onToggled: function (v) { asked = v }; onTapped"));
        QVERIFY(window);
        auto* track = control()->findChild<QQuickItem*>(QStringLiteral("settingSwitch"));
        QVERIFY(track);
        QCOMPARE(track->property("checked").toBool(), value);
        m_env.click(control());
        // The signal carries the value wanted, not the current one: a row with value true has to
        // leave false in `asked`.
        QCOMPARE(control()->property("asked"), QVariant(!value));
    }
};

QTEST_MAIN(TestKitControls)
#include "test_kit_controls.moc"

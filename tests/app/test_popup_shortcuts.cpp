// The shell's shortcuts exist before the controls' modules are set up (only what opens over the
// browser uses them). A modal dialog opened later must still hold the window's shortcuts back.
#include "app/qml_registration.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

class TestPopupShortcuts : public QObject {
    Q_OBJECT

private slots:
    void modalPopupHoldsBackShortcutsMadeBeforeTheControls()
    {
        QQmlEngine engine;
        brindle::prepareChromeEngine(&engine);
        // Made of Qt Quick alone, as the shell is: the controls are not set up yet.
        QQmlComponent windowComponent(&engine);
        windowComponent.setData(R"(
import QtQuick
import QtQuick.Window
Window {
    width: 400; height: 300
    property int fired: 0
    Shortcut { sequence: "Ctrl+T"; onActivated: fired++ }
}
)",
                                QUrl(QStringLiteral("qrc:/test/ShortcutWindow.qml")));
        std::unique_ptr<QObject> created(windowComponent.create());
        auto* window = qobject_cast<QQuickWindow*>(created.get());
        QVERIFY2(window, qPrintable(windowComponent.errorString()));
        window->show();
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));

        QTest::keyClick(window, Qt::Key_T, Qt::ControlModifier);
        QTRY_COMPARE(window->property("fired").toInt(), 1);

        // The dialog comes with the controls, set up only now.
        QQmlComponent dialogComponent(&engine);
        dialogComponent.setData(R"(
import QtQuick
import QtQuick.Controls.Basic
Popup { modal: true; width: 200; height: 100; Item { focus: true } }
)",
                                QUrl(QStringLiteral("qrc:/test/ModalDialog.qml")));
        std::unique_ptr<QObject> dialog(dialogComponent.beginCreate(engine.rootContext()));
        QVERIFY2(dialog, qPrintable(dialogComponent.errorString()));
        dialog->setProperty("parent", QVariant::fromValue<QObject*>(window->contentItem()));
        dialogComponent.completeCreate();
        QVERIFY(QMetaObject::invokeMethod(dialog.get(), "open"));
        QTRY_VERIFY(dialog->property("opened").toBool());

        QTest::keyClick(window, Qt::Key_T, Qt::ControlModifier);
        QCoreApplication::processEvents();
        QCOMPARE(window->property("fired").toInt(), 1);

        QVERIFY(QMetaObject::invokeMethod(dialog.get(), "close"));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QTest::keyClick(window, Qt::Key_T, Qt::ControlModifier);
        QTRY_COMPARE(window->property("fired").toInt(), 2);
    }
};

QTEST_MAIN(TestPopupShortcuts)
#include "test_popup_shortcuts.moc"

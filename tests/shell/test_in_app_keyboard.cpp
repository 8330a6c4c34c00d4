// The in-app keyboard's bridge: hint mapping, the scope's web session, and the browser text
// field binding itself to a scope (and to nothing on the desktop, where there is none).

#include "chrome_test_window.h"
#include "shell/in_app_keyboard.h"

#include <QQmlEngineExtensionPlugin>
#include <QSignalSpy>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(BrindlePlugin)

using namespace brindle;
using test::ChromeTestWindow;

Q_DECLARE_METATYPE(brindle::KeyboardKind)

namespace {

const QByteArray kFieldInScope = "import QtQuick\nimport Brindle\n"
                                 "Item {\n"
                                 "  signal went(string text)\n"
                                 "  InAppKeyboardScope { objectName: 'scope'; anchors.fill: parent\n"
                                 "    InAppTextField { objectName: 'field'; width: 200; height: 30; text: 'abc'\n"
                                 "      onSubmitted: function (t) { parent.parent.went(t) } }\n"
                                 "    TextInput { objectName: 'other'; y: 40; width: 200; height: 30 }\n"
                                 "  }\n"
                                 "}";

const QByteArray kFieldAlone = "import QtQuick\nimport Brindle\n"
                               "Item { InAppTextField { objectName: 'field'; width: 200; height: 30 } }";

} // namespace

class TestInAppKeyboard : public QObject {
    Q_OBJECT

    ChromeTestWindow m_window;

private slots:
    void kindFromWebHint_data()
    {
        QTest::addColumn<QString>("hint");
        QTest::addColumn<KeyboardKind>("kind");
        QTest::newRow("decimal-numeric") << "decimal-numeric" << KeyboardKind::Number;
        QTest::newRow("TEL with spaces") << "  TEL " << KeyboardKind::Number;
        QTest::newRow("phone") << "phone" << KeyboardKind::Number;
        QTest::newRow("number") << "number" << KeyboardKind::Number;
        QTest::newRow("email") << "email" << KeyboardKind::EmailAddress;
        QTest::newRow("search") << "search" << KeyboardKind::Url;
        QTest::newRow("url") << "URL" << KeyboardKind::Url;
        QTest::newRow("password") << "password" << KeyboardKind::Text;
        QTest::newRow("empty") << "" << KeyboardKind::Text;
    }

    void kindFromWebHint()
    {
        QFETCH(QString, hint);
        QFETCH(KeyboardKind, kind);
        QCOMPARE(inAppKeyboardTypeFromWebHint(hint), kind);
    }

    void desktopHasNoScopeAndTheFieldStaysPlain()
    {
        QVERIFY(!inAppKeyboardInUse());
        QQuickItem* root = m_window.show(kFieldAlone, QSize(240, 80));
        QVERIFY(root);
        QQuickItem* field = m_window.find(QStringLiteral("field"));
        QVERIFY(!InAppKeyboardApi::maybeOf(field));
        field->forceActiveFocus();
        QVERIFY(field->hasActiveFocus());
    }

    void webSessionAttachesAndDetachesWithBlur()
    {
        QVERIFY(m_window.show(kFieldInScope, QSize(240, 80)));
        QQuickItem* field = m_window.find(QStringLiteral("field"));
        std::optional<InAppKeyboardApi> keyboard = InAppKeyboardApi::maybeOf(field);
        QVERIFY(keyboard);
        field->forceActiveFocus();
        QCOMPARE(keyboard->scope().focusedNode.data(), field);

        int blurs = 0;
        keyboard->attachWeb(
            {inAppKeyboardTypeFromWebHint(QStringLiteral("email")), {}, {}, {}, [&blurs] { ++blurs; }, {}});
        QVERIFY(keyboard->hasWebSession());
        QVERIFY(!keyboard->scope().focusedNode);
        QVERIFY(!keyboard->scope().textController);
        QCOMPARE(keyboard->scope().keyboardType, std::optional(KeyboardKind::EmailAddress));

        keyboard->detachWeb();
        keyboard->detachWeb(); // no session left: nothing more happens
        QVERIFY(!keyboard->hasWebSession());
        QCOMPARE(blurs, 1);
    }

    void fieldBindsOnFocusAndHoldFlagKeepsItBound()
    {
        QQuickItem* root = m_window.show(kFieldInScope, QSize(240, 80));
        QVERIFY(root);
        QQuickItem* field = m_window.find(QStringLiteral("field"));
        QQuickItem* other = m_window.find(QStringLiteral("other"));
        InAppKeyboardScope& scope = InAppKeyboardApi::maybeOf(field)->scope();

        field->forceActiveFocus();
        QCOMPARE(scope.focusedNode.data(), field);
        QCOMPARE(scope.textController.data(), field);
        QCOMPARE(scope.keyboardType, std::optional(KeyboardKind::Url));
        QSignalSpy went(root, SIGNAL(went(QString)));
        scope.onSubmit();
        QCOMPARE(went.count(), 1);
        QCOMPARE(went.at(0).at(0).toString(), QStringLiteral("abc"));

        scope.holdFlag = true;
        other->forceActiveFocus();
        QCOMPARE(scope.focusedNode.data(), field);

        scope.holdFlag = false;
        field->forceActiveFocus();
        other->forceActiveFocus();
        QVERIFY(!scope.focusedNode);
        QVERIFY(!scope.onSubmit);
        QVERIFY(!scope.keyboardType);
    }
};

QTEST_MAIN(TestInAppKeyboard)
#include "test_in_app_keyboard.moc"

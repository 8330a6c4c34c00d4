#include "manual_timers.h"
#include "panel_test_window.h"
#include "shell/app_toast.h"

#include <QQmlEngineExtensionPlugin>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(BrindlePlugin)

using namespace brindle;

namespace {

const QUrl kCard(QStringLiteral("qrc:/qt/qml/Brindle/qml/views/toast/AppToastCard.qml"));

// A screen with a button-sized area that counts the clicks it receives, and a view that is
// hidden (a screen that was just closed).
const QByteArray kScreen = R"(
import QtQuick
import QtQuick.Window
Window {
    width: 640; height: 480
    property int screenClicks: 0
    Item { objectName: "screen"; anchors.fill: parent }
    Item { objectName: "closedScreen"; visible: false; anchors.fill: parent }
    MouseArea { anchors.fill: parent; onClicked: screenClicks++ }
}
)";

QQuickItem* cardItem(QObject* card) { return card ? card->property("contentItem").value<QQuickItem*>() : nullptr; }

} // namespace

class TestAppToast : public QObject {
    Q_OBJECT

    test::PanelTestWindow m_env;
    test::ManualTimers m_timers;
    std::unique_ptr<AppToast> m_toast;
    QQuickItem* m_screen = nullptr;

    QObject* showToast(const QString& message)
    {
        m_toast->info(m_screen, message);
        return m_toast->current();
    }

private slots:
    void init()
    {
        QVERIFY(m_env.show(kScreen));
        m_screen = m_env.find<QQuickItem>(QStringLiteral("screen"));
        m_toast = std::make_unique<AppToast>(m_timers, kCard);
    }

    void closesByItselfAfterThreeSeconds()
    {
        QPointer<QObject> card = showToast(QStringLiteral("Saved"));
        QVERIFY(card);
        QCOMPARE(card->property("message").toString(), QStringLiteral("Saved"));
        QVERIFY(card->property("visible").toBool());

        m_timers.advance(2999);
        QCOMPARE(m_toast->current(), card.data());
        m_timers.advance(1);
        QCOMPARE(m_toast->current(), nullptr);
        QTRY_VERIFY(!card);
    }

    // The locked vault's hint asks the user to go elsewhere, and stays four seconds.
    void aHintStaysFourSeconds()
    {
        m_toast->hint(m_screen, QStringLiteral("Unlock Passwords in Settings to save this login."));
        QPointer<QObject> card = m_toast->current();
        QVERIFY(card);
        m_timers.advance(3999);
        QCOMPARE(m_toast->current(), card.data());
        m_timers.advance(1);
        QCOMPARE(m_toast->current(), nullptr);
    }

    void aNewToastReplacesTheOneOnScreenAtOnce()
    {
        QPointer<QObject> first = showToast(QStringLiteral("First"));
        m_timers.advance(1000);
        QPointer<QObject> second = showToast(QStringLiteral("Second"));
        QVERIFY(second && second != first);
        QVERIFY(!first || !first->property("visible").toBool());

        // The first card going away for good must not clear the slot of its successor.
        QTRY_VERIFY(!first);
        QCOMPARE(m_toast->current(), second.data());

        // The second toast keeps its own three seconds, not what was left of the first one's.
        m_timers.advance(2000);
        QCOMPARE(m_toast->current(), second.data());
        m_timers.advance(1000);
        QCOMPARE(m_toast->current(), nullptr);
    }

    void aTapClosesTheToastEarly()
    {
        QPointer<QObject> card = showToast(QStringLiteral("Copied"));
        QQuickItem* face = cardItem(card);
        QVERIFY(face);
        // Let the slide-in settle so that the tap lands where the card is.
        QTRY_COMPARE(face->mapToScene(QPointF()).y() + face->height() + 30, double(m_env.window()->height()));

        m_env.click(face);
        QCOMPARE(m_toast->current(), nullptr);
        QCOMPARE(m_env.window()->property("screenClicks").toInt(), 0);
    }

    void clicksBesideTheToastReachTheScreen()
    {
        QPointer<QObject> card = showToast(QStringLiteral("Saved"));
        m_env.clickAt(QPointF(20, 20));
        QCOMPARE(m_env.window()->property("screenClicks").toInt(), 1);
        QCOMPARE(m_toast->current(), card.data());
    }

    void aClosedViewShowsNothingAndLeavesTheToastAlone()
    {
        QPointer<QObject> card = showToast(QStringLiteral("Kept"));
        m_toast->error(m_env.find<QQuickItem>(QStringLiteral("closedScreen")), QStringLiteral("Too late"));
        m_toast->error(nullptr, QStringLiteral("Gone"));
        QCOMPARE(m_toast->current(), card.data());
        QVERIFY(card->property("visible").toBool());
    }

    void hideClosesTheToastOnScreen()
    {
        QPointer<QObject> card = showToast(QStringLiteral("Saved"));
        m_toast->hide();
        QCOMPARE(m_toast->current(), nullptr);
        QTRY_VERIFY(!card);
        m_toast->hide(); // nothing on screen: nothing happens
        QCOMPARE(m_toast->current(), nullptr);
    }

    void aClosingWindowTakesItsToastAlong()
    {
        QPointer<QObject> card = showToast(QStringLiteral("Saved"));
        QSignalSpy changed(m_toast.get(), &AppToast::currentChanged);
        QVERIFY(m_env.show(kScreen)); // replaces the window that held the toast
        QTRY_VERIFY(!card);
        QCOMPARE(m_toast->current(), nullptr);
        QCOMPARE(changed.size(), 1);
    }

    void screensReachTheToastFromQml()
    {
        QVERIFY(m_env.show(R"(
import QtQuick
import QtQuick.Window
import Brindle
Window {
    width: 640; height: 480
    Item { id: screen; anchors.fill: parent }
    Component.onCompleted: AppToast.success(screen, "Saved from a screen")
}
)"));
        QObject* card = m_env.find(QStringLiteral("appToastCard"));
        QVERIFY(card);
        QCOMPARE(card->property("message").toString(), QStringLiteral("Saved from a screen"));
        QCOMPARE(card->property("kind").toInt(), int(AppToast::Success));
    }
};

QTEST_MAIN(TestAppToast)
#include "test_app_toast.moc"

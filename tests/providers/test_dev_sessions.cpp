#include "core/clock.h"
#include "providers/dev_panel_sessions_controller.h"

#include <QSignalSpy>
#include <QtTest>

using namespace brindle;

class TestDevSessions : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { Clock::reset(); }

    void messagesWithoutASessionAreDropped()
    {
        DevPanelSessionsController sessions;
        QSignalSpy changed(&sessions, &DevPanelSessionsController::stateChanged);
        sessions.recordConsole(1, "LOG", "hello");
        sessions.clear(1);
        QVERIFY(changed.isEmpty());
        QVERIFY(sessions.state().isEmpty());
        sessions.close(1);
        QCOMPARE(changed.size(), 1); // close always publishes
        QVERIFY(sessions.state().isEmpty());
    }

    void consoleKeepsTheNewest300()
    {
        DevPanelSessionsController sessions;
        sessions.open(7);
        for (int i = 1; i <= 301; ++i) {
            sessions.recordConsole(7, "LOG", QString::number(i));
        }
        const QList<DevConsoleEntry>& console = sessions.state().value(7).console;
        QCOMPARE(console.size(), 300);
        QCOMPARE(console.first().message, QString("2"));
        QCOMPARE(console.last().message, QString("301"));
    }

    void openingAgainOrClearingStartsAfresh()
    {
        qint64 now = 100;
        Clock::set([&] { return now; });
        DevPanelSessionsController sessions;
        sessions.open(3);
        for (int i = 0; i < 50; ++i) {
            sessions.recordConsole(3, "WARNING", "w");
        }
        const DevPanelSessionsController::Sessions before = sessions.state();
        now = 200;
        sessions.open(3);
        QVERIFY(sessions.state().value(3).console.isEmpty());
        QCOMPARE(sessions.state().value(3).openedAt, 200);
        QCOMPARE(before.value(3).console.size(), 50); // the published map was not edited
        sessions.recordConsole(3, "ERROR", "e");
        now = 300;
        sessions.clear(3);
        QVERIFY(sessions.state().value(3).console.isEmpty());
        QCOMPARE(sessions.state().value(3).openedAt, 300);
    }

    void recordedMessagesAreMasked()
    {
        DevPanelSessionsController sessions;
        sessions.open(1);
        sessions.recordConsole(1, "LOG", "login PASSWORD=hunter2 ok");
        QCOMPARE(sessions.state().value(1).console.first().message, QString("login PASSWORD=[redacted] ok"));
        QCOMPARE(sessions.state().value(1).console.first().level, QString("LOG"));
    }

    void redaction_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("masked");
        QTest::newRow("password") << "user=bob Password=s3cret! next"
                                  << "user=bob Password=[redacted] next";
        QTest::newRow("access token, colon, spaces") << "Access-Token:  abc.def,rest"
                                                     << "Access-Token=[redacted],rest";
        QTest::newRow("underscore and semicolon") << "id_token=xyz;path=/"
                                                  << "id_token=[redacted];path=/";
        QTest::newRow("joined token") << "ACCESSTOKEN = q"
                                      << "ACCESSTOKEN=[redacted]";
        QTest::newRow("authorization header") << "Authorization: Bearer abc"
                                              << "Authorization=[redacted] abc";
        QTest::newRow("two secrets") << "secret=a secret=b"
                                     << "secret=[redacted] secret=[redacted]";
        QTest::newRow("inside a word") << "mysecret=1"
                                       << "mysecret=[redacted]";
        QTest::newRow("no separator") << "password is long"
                                      << "password is long";
        QTest::newRow("nothing after the separator") << "password=   "
                                                     << "password=   ";
        QTest::newRow("value starts with a comma") << "secret=,x"
                                                   << "secret=,x";
        QTest::newRow("plain text") << "all fine"
                                    << "all fine";
    }

    void redaction()
    {
        QFETCH(QString, text);
        QFETCH(QString, masked);
        QCOMPARE(redactSensitive(text), masked);
    }
};

QTEST_GUILESS_MAIN(TestDevSessions)
#include "test_dev_sessions.moc"

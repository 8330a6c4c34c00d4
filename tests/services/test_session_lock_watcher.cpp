// The desktop's lock screen reported over a real, private session bus, as a screen saver
// announces it: lock and unlock arrive once each, repeats are ignored.
#include "services/session_lock_watcher.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

using namespace brindle;

class TestSessionLockWatcher : public QObject {
    Q_OBJECT

    QProcess m_daemon;
    QString m_address;

    bool announce(const char* path, const char* interface, bool active)
    {
        QDBusConnection screenSaver = QDBusConnection::connectToBus(m_address, QStringLiteral("screen-saver"));
        QDBusMessage signal = QDBusMessage::createSignal(path, interface, QStringLiteral("ActiveChanged"));
        signal << active;
        return screenSaver.send(signal);
    }

private slots:
    void initTestCase()
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        QVERIFY2(!daemon.isEmpty(), "dbus-daemon is missing (scripts/install-deps.sh installs it)");
        m_daemon.start(daemon, {"--session", "--nofork", "--print-address"});
        QVERIFY(m_daemon.waitForStarted());
        QTRY_VERIFY(m_daemon.canReadLine());
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        QVERIFY(!m_address.isEmpty());
    }

    void cleanupTestCase()
    {
        m_daemon.terminate();
        m_daemon.waitForFinished();
    }

    void lockAndUnlockAreReportedOnce_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("interface");
        QTest::newRow("freedesktop") << "/org/freedesktop/ScreenSaver"
                                     << "org.freedesktop.ScreenSaver";
        QTest::newRow("GNOME") << "/org/gnome/ScreenSaver"
                               << "org.gnome.ScreenSaver";
    }

    void lockAndUnlockAreReportedOnce()
    {
        QFETCH(QString, path);
        QFETCH(QString, interface);
        SessionLockWatcher watcher(m_address);
        QVERIFY(watcher.listening());
        QSignalSpy locked(&watcher, &SessionLockWatcher::locked);
        QSignalSpy unlocked(&watcher, &SessionLockWatcher::unlocked);

        QVERIFY(announce(path.toLatin1(), interface.toLatin1(), true));
        QVERIFY(locked.wait());
        QVERIFY(announce(path.toLatin1(), interface.toLatin1(), true));
        QVERIFY(announce(path.toLatin1(), interface.toLatin1(), false));
        QVERIFY(unlocked.wait());
        QCOMPARE(locked.size(), 1);
        QCOMPARE(unlocked.size(), 1);
    }

    void otherSignalsAreNoLock()
    {
        SessionLockWatcher watcher(m_address);
        QSignalSpy locked(&watcher, &SessionLockWatcher::locked);
        QVERIFY(announce("/org/example/Other", "org.example.Other", true));
        // A lock on the real interface after it proves the other signal was delivered first and ignored.
        QVERIFY(announce("/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver", true));
        QVERIFY(locked.wait());
        QCOMPARE(locked.size(), 1);
    }

    void noBusMeansNoReports()
    {
        SessionLockWatcher watcher(QStringLiteral("unix:path=/nonexistent/brindle-bus"));
        QVERIFY(!watcher.listening());
    }
};

QTEST_GUILESS_MAIN(TestSessionLockWatcher)
#include "test_session_lock_watcher.moc"

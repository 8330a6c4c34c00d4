// The reduced-motion choice followed while the program runs: a GTK settings file written,
// replaced and removed under a private configuration folder.
#include "core/platform/reduced_motion.h"
#include "core/platform/reduced_motion_watcher.h"

#include <QDir>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace brindle;

namespace {

// Replaces the file as settings tools do: a new file renamed over the old one.
bool writeSettings(const QString& path, const QByteArray& animations)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write("[Settings]\ngtk-enable-animations=" + animations + "\n") > 0 && file.commit();
}

} // namespace

class TestReducedMotion : public QObject {
    Q_OBJECT

    QTemporaryDir m_config;

private slots:
    void initTestCase()
    {
        qunsetenv("BRINDLE_REDUCE_MOTION");
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
        QVERIFY(QDir(m_config.path()).mkpath("gtk-3.0"));
    }

    void choiceIsFollowedLive()
    {
        const QString file = reducedMotionSettingsFile();
        QVERIFY(file.startsWith(m_config.path()));
        QVERIFY(writeSettings(file, "true"));
        ReducedMotionWatcher watcher;
        QVERIFY(!watcher.reduceMotion());
        QSignalSpy changed(&watcher, &ReducedMotionWatcher::reduceMotionChanged);

        QVERIFY(writeSettings(file, "false"));
        QTRY_VERIFY(watcher.reduceMotion());
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().first().toBool(), true);

        // Written again by another tool after the first replacement: still followed.
        QVERIFY(writeSettings(file, "1"));
        QTRY_VERIFY(!watcher.reduceMotion());

        // No file at all: animations are on.
        QVERIFY(writeSettings(file, "0"));
        QTRY_VERIFY(watcher.reduceMotion());
        QVERIFY(QFile::remove(file));
        QTRY_VERIFY(!watcher.reduceMotion());
    }

    void environmentOverrideWins()
    {
        qputenv("BRINDLE_REDUCE_MOTION", "1");
        ReducedMotionWatcher watcher;
        QVERIFY(watcher.reduceMotion());
        QVERIFY(writeSettings(reducedMotionSettingsFile(), "true"));
        watcher.recheck();
        QVERIFY(watcher.reduceMotion());
        qunsetenv("BRINDLE_REDUCE_MOTION");
    }
};

QTEST_GUILESS_MAIN(TestReducedMotion)
#include "test_reduced_motion.moc"

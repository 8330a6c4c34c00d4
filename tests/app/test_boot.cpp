#include "app/boot_gate.h"
#include "app/ut_remote_debug.h"
#include "core/errors.h"
#include "core/local_db.h"
#include "shell/app_container.h"
#include "support/temp_profile.h"

#include <QDir>
#include <QtTest>

using namespace brindle;

class TestBoot : public QObject {
    Q_OBJECT

    QList<QVariantMap> m_events;

    // The program begins opening the database on a thread of its own before it boots; the boot
    // that follows ends the same way as one that opens it itself.
    static void bootRows()
    {
        QTest::addColumn<bool>("begun");
        QTest::newRow("opened by the boot") << false;
        QTest::newRow("opened on a thread since begin()") << true;
    }

private slots:
    void init()
    {
        m_events.clear();
        UtRemoteDebug::instance().setSink([this](const QVariantMap& event) { m_events.append(event); });
    }

    void cleanup() { UtRemoteDebug::instance().setSink({}); }

    void bootOpensTheDatabaseThenInstallsTheLanguage_data() { bootRows(); }
    void bootOpensTheDatabaseThenInstallsTheLanguage()
    {
        QFETCH(bool, begun);
        test::TempProfile profile;
        AppContainer container({});
        QVERIFY_THROWS_EXCEPTION(StateError, container.l10n());
        BootGate gate(&container);
        if (begun) {
            gate.begin();
        }
        gate.boot();
        QCOMPARE(gate.phase(), BootGate::Phase::Ready);
        QVERIFY(gate.errorText().isEmpty());
        QVERIFY(LocalDb::isOpen());
        QCOMPARE(container.l10n()->state().locale(), QString("en"));
        QStringList phases;
        for (const QVariantMap& event : m_events) {
            phases << event.value("phase").toString();
        }
        QCOMPARE(phases, QStringList({"db_init", "l10n", "ready"}));
    }

    void unopenableDatabaseShowsTheErrorAndStartsNothing_data() { bootRows(); }
    void unopenableDatabaseShowsTheErrorAndStartsNothing()
    {
        QFETCH(bool, begun);
        test::TempProfile profile;
        QVERIFY(QDir().mkpath(profile.databasePath()));
        AppContainer container({});
        BootGate gate(&container);
        QSignalSpy phaseChanged(&gate, &BootGate::phaseChanged);
        if (begun) {
            gate.begin();
        }
        gate.boot();
        QCOMPARE(gate.phase(), BootGate::Phase::Failed);
        QVERIFY2(gate.errorText().contains("unable to open database"), qPrintable(gate.errorText()));
        QCOMPARE(phaseChanged.size(), 1);
        try {
            container.l10n();
            QFAIL("the language was installed after a failed boot");
        } catch (const StateError& error) {
            QCOMPARE(error.message(), QString("Override l10nProvider in main"));
        }
        QCOMPARE(m_events.last().value("phase").toString(), QString("error"));
        QCOMPARE(m_events.last().value("message").toString(), gate.errorText());

        // There is no retry, even if asked again.
        const int reported = m_events.size();
        gate.boot();
        QCOMPARE(gate.phase(), BootGate::Phase::Failed);
        QCOMPARE(m_events.size(), reported);
    }

    void toolkitWarningsReachTheHook()
    {
        UtRemoteDebug::installGlobalErrorHandlers();
        qDebug("chatter");
        QVERIFY(m_events.isEmpty());
        qWarning("Binding loop detected");
        QCOMPARE(m_events.size(), 1);
        QCOMPARE(m_events.first().value("message").toString(), QString("Binding loop detected"));
        QVERIFY(m_events.first().contains("library"));
        QVERIFY(m_events.first().contains("stack"));
    }
};

QTEST_GUILESS_MAIN(TestBoot)
#include "test_boot.moc"

#include "core/clock.h"
#include "core/local_db.h"
#include "providers/credential_vault_controller.h"
#include "services/secure_key_store.h"
#include "support/event_loop_gaps.h"
#include "support/temp_profile.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

using namespace brindle;

namespace {

const QUrl kSite("https://login.example/signin");
const QUrl kOtherSite("https://other.example/");
const QString kMaster = QStringLiteral("correct horse battery");
const int kDerivationTimeoutMs = 60000;

QStringList passwordsOf(const CredentialVaultState& state)
{
    QStringList passwords;
    for (const SavedCredential& entry : state.entries) {
        passwords << entry.username + u'=' + entry.password;
    }
    return passwords;
}

// A temporary profile and a controller whose key store lives in memory, initialised.
struct Vault {
    test::TempProfile profile;
    InMemoryKeyStore keyStore;
    CredentialVaultController controller{keyStore};

    explicit Vault(bool keyStoreAvailable = true)
    {
        Clock::set([now = qint64(1'000'000)]() mutable { return now += 1000; });
        profile.openDb();
        keyStore.setAvailable(keyStoreAvailable);
        controller.initialize();
    }

    bool settled() const { return controller.state().initialized && !controller.busy(); }

    bool configureMasterPassword()
    {
        QSignalSpy configured(&controller, &CredentialVaultController::masterPasswordConfigured);
        controller.configureMasterPassword(kMaster);
        return configured.wait(kDerivationTimeoutMs);
    }
};

} // namespace

class TestCredentialVaultController : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { Clock::reset(); }

    void keyStoreUnavailableAtStartAsksForAMasterPassword()
    {
        Vault vault(false);
        QTRY_VERIFY(vault.settled());
        const CredentialVaultState& state = vault.controller.state();
        QVERIFY(state.locked);
        QVERIFY(!state.osStorageAvailable);
        QVERIFY(!state.hasMasterPassword);
        QCOMPARE(state.lockedHeading(), QString("A master password is required on this device"));
        QCOMPARE(state.lockedAction(), QString("Create master password"));

        QSignalSpy errors(&vault.controller, &CredentialVaultController::errorReported);
        QVERIFY(!vault.controller.save(kSite, "alice", "secret"));
        QCOMPARE(errors.takeFirst().first().toString(), QString("Password vault is locked"));

        QVERIFY(vault.configureMasterPassword());
        QVERIFY(!vault.controller.state().locked);
        QVERIFY(vault.controller.save(kSite, "alice", "secret"));
        QCOMPARE(passwordsOf(vault.controller.state()), QStringList({"alice=secret"}));
    }

    void lockAndUnlockRestoreEveryLogin()
    {
        Vault vault;
        QTRY_VERIFY(vault.settled());
        QVERIFY(!vault.controller.state().locked);
        QVERIFY(vault.controller.save(kSite, " alice ", "secret-a"));
        QVERIFY(vault.controller.save(kOtherSite, "bob", "secret-b"));
        QCOMPARE(vault.controller.forPage(kSite).size(), 1);
        QVERIFY(vault.configureMasterPassword());
        const QStringList before = passwordsOf(vault.controller.state());
        QCOMPARE(before, QStringList({"bob=secret-b", "alice=secret-a"}));

        vault.controller.lock();
        QVERIFY(vault.controller.state().locked);
        QVERIFY(vault.controller.state().entries.isEmpty());
        QCOMPARE(vault.controller.state().lockedAction(), QString("Unlock vault"));

        QSignalSpy errors(&vault.controller, &CredentialVaultController::errorReported);
        vault.controller.unlock("wrong horse battery");
        QVERIFY(errors.wait(kDerivationTimeoutMs));
        QCOMPARE(errors.first().first().toString(), QString("Authentication failed: wrong key or damaged data"));
        QCOMPARE(vault.controller.state().error, QString("Could not unlock the password vault"));
        QVERIFY(vault.controller.state().locked);

        QSignalSpy unlocked(&vault.controller, &CredentialVaultController::unlocked);
        vault.controller.unlock(kMaster);
        QVERIFY(unlocked.wait(kDerivationTimeoutMs));
        QVERIFY(!vault.controller.state().locked);
        QVERIFY(vault.controller.state().error.isEmpty());
        QCOMPARE(passwordsOf(vault.controller.state()), before);
    }

    // The derivation runs on a worker thread: a 2 ms timer on the event loop keeps firing. Run on
    // the loop, it would stall it for about the whole unlock. The bound allows a quarter of that
    // where the unlock is slow (sanitizers): inside a virtual machine whose host is busy, the time
    // the host takes the processor away counts as running, and no stall of ours is that long.
    void eventLoopKeepsTurningDuringUnlock()
    {
        Vault vault;
        QTRY_VERIFY(vault.settled());
        QVERIFY(vault.configureMasterPassword());
        vault.controller.lock();

        test::EventLoopGaps gaps;
        QSignalSpy unlocked(&vault.controller, &CredentialVaultController::unlocked);
        QElapsedTimer unlocking;
        unlocking.start();
        gaps.start();
        vault.controller.unlock(kMaster);
        QVERIFY(vault.controller.busy());
        QVERIFY(unlocked.wait(kDerivationTimeoutMs));
        gaps.stop();
        const qint64 unlockMs = unlocking.elapsed();
        const int ticks = gaps.ticks();
        const qint64 longestGap = gaps.longestMs();

        QVERIFY2(ticks >= 5, qPrintable(QStringLiteral("only %1 ticks").arg(ticks)));
        QVERIFY2(longestGap <= std::max<qint64>(50, unlockMs / 4),
                 qPrintable(QStringLiteral("the event loop stalled for %1 ms of an unlock of %2 ms")
                                .arg(longestGap)
                                .arg(unlockMs)));
    }

    void damagedLoginIsReportedNotShownEmpty()
    {
        Vault vault;
        QTRY_VERIFY(vault.settled());
        QVERIFY(vault.controller.save(kSite, "alice", "secret-a"));
        QVERIFY(vault.controller.save(kOtherSite, "bob", "secret-b"));
        const QVariantMap row = LocalDb::listCredentials().first();
        QByteArray cipher = row.value("password_enc").toByteArray();
        cipher[cipher.size() / 2] = static_cast<char>(cipher.at(cipher.size() / 2) ^ 0x80);
        LocalDb::updateCredential(row.value("id").toLongLong(), {{"password_enc", cipher}});

        vault.controller.refresh();
        QCOMPARE(vault.controller.state().unreadable, 1);
        QCOMPARE(passwordsOf(vault.controller.state()), QStringList({"alice=secret-a"}));
    }

    void exportAndImportAnswerBySignal()
    {
        Vault vault;
        QTRY_VERIFY(vault.settled());
        QVERIFY(vault.controller.save(kSite, "alice", "secret-a"));
        QSignalSpy exported(&vault.controller, &CredentialVaultController::exported);
        vault.controller.exportEncrypted("export passphrase 1");
        QVERIFY(exported.wait(kDerivationTimeoutMs));
        const QString file = exported.first().first().toString();
        QVERIFY(vault.controller.save(kSite, "alice", "changed-a"));

        QSignalSpy errors(&vault.controller, &CredentialVaultController::errorReported);
        vault.controller.importEncrypted(file, "not the passphrase");
        QVERIFY(errors.wait(kDerivationTimeoutMs));
        QCOMPARE(errors.first().first().toString(), QString("Authentication failed: wrong key or damaged data"));
        QCOMPARE(passwordsOf(vault.controller.state()), QStringList({"alice=changed-a"}));

        QSignalSpy imported(&vault.controller, &CredentialVaultController::imported);
        vault.controller.importEncrypted(file, "export passphrase 1");
        QVERIFY(imported.wait(kDerivationTimeoutMs));
        QCOMPARE(passwordsOf(vault.controller.state()), QStringList({"alice=secret-a"}));
        QTRY_VERIFY(!vault.controller.busy());
    }
};

QTEST_GUILESS_MAIN(TestCredentialVaultController)
#include "test_credential_vault_controller.moc"

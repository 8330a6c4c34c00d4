#include "services/os_key_store.h"
#include "services/secure_key_store.h"
#include "support/await_task.h"

#include <QElapsedTimer>
#include <QUuid>
#include <QtTest>

using namespace brindle;

class TestSecureKeyStore : public QObject {
    Q_OBJECT

private slots:
    void inMemoryStoreKeepsRemovesAndCanBeUnavailable()
    {
        InMemoryKeyStore store;
        QCOMPARE(test::awaitTask(store.read("entry")), std::nullopt);
        test::awaitTask(store.write("entry", "c2VjcmV0"));
        QCOMPARE(test::awaitTask(store.read("entry")), std::optional<QString>("c2VjcmV0"));
        test::awaitTask(store.remove("entry"));
        test::awaitTask(store.remove("entry"));
        QCOMPARE(test::awaitTask(store.read("entry")), std::nullopt);

        store.setAvailable(false);
        QVERIFY_THROWS_EXCEPTION(KeyStoreUnavailable, test::awaitTask(store.read("entry")));
        QVERIFY_THROWS_EXCEPTION(KeyStoreUnavailable, test::awaitTask(store.write("entry", "x")));
    }

    // Build machines have no keyring service: there the store must say so within its time-out
    // instead of hanging. Where a keyring answers, an entry must go round trip and be removed.
    void osStoreAnswersOrReportsUnavailableInTime()
    {
        const auto timeout = std::chrono::milliseconds(3000);
        OsKeyStore store(QStringLiteral("Brindle Browser test"), timeout);
        const QString name = QStringLiteral("test.") + QUuid::createUuid().toString(QUuid::WithoutBraces);
        QElapsedTimer elapsed;
        elapsed.start();
        try {
            test::awaitTask(store.write(name, "value"));
        } catch (const KeyStoreUnavailable& error) {
            QVERIFY(elapsed.elapsed() < timeout.count() + 2000);
            QVERIFY(!error.message().isEmpty());
            QVERIFY_THROWS_EXCEPTION(KeyStoreUnavailable, test::awaitTask(store.read(name)));
            return;
        }
        QCOMPARE(test::awaitTask(store.read(name)), std::optional<QString>("value"));
        test::awaitTask(store.remove(name));
        QCOMPARE(test::awaitTask(store.read(name)), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestSecureKeyStore)
#include "test_secure_key_store.moc"

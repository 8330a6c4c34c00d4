#include "core/clock.h"
#include "core/errors.h"
#include "core/local_db.h"
#include "services/credential_crypto.h"
#include "services/credential_vault.h"
#include "support/await_task.h"
#include "support/failure_message.h"
#include "support/temp_profile.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace brindle;

namespace {

const QUrl kSite("https://login.example/signin");
const QUrl kOtherSite("https://other.example/");
const QString kMaster = QStringLiteral("correct horse battery");
const QString kPassphrase = QStringLiteral("export passphrase 1");

QStringList describe(const QList<SavedCredential>& logins)
{
    QStringList lines;
    for (const SavedCredential& login : logins) {
        lines << login.origin + u' ' + login.username + u' ' + login.password;
    }
    return lines;
}

using brindle::test::messageOf;

// An export file whose sealed payload is `payload`, opened by kPassphrase.
QString exportSealing(const QString& payload)
{
    const QByteArray salt = CredentialCrypto::randomBytes(16);
    const EncryptedValue sealed =
        CredentialCrypto::encrypt(payload, CredentialCrypto::deriveMasterKeySync(kPassphrase, salt));
    return QStringLiteral(R"({"format": "brindlebrowser-vault-1", "salt": "%1", "nonce": "%2", "data": "%3"})")
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(sealed.nonce.toBase64()),
             QString::fromLatin1(sealed.data.toBase64()));
}

QString nested(int levels) { return QString(levels, u'[') + QString(levels, u']'); }

// A profile with an open vault whose data key sits in an in-memory key store.
struct OpenVault {
    test::TempProfile profile;
    InMemoryKeyStore keyStore;
    CredentialVault vault{keyStore};

    OpenVault()
    {
        // Every save a second later than the one before, so "newest first" is well defined.
        Clock::set([now = qint64(1'000'000)]() mutable { return now += 1000; });
        profile.openDb();
        test::awaitTask(vault.initialize());
    }
};

} // namespace

class TestCredentialVault : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { Clock::reset(); }

    void canonicalOrigin_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("origin"); // empty: none

        QTest::newRow("upper case, port 443, path") << "HTTPS://Login.EXAMPLE:443/a/b?c"
                                                    << "https://login.example";
        QTest::newRow("other port") << "https://login.example:8443/"
                                    << "https://login.example:8443";
        QTest::newRow("plain http") << "http://login.example/"
                                    << "";
        QTest::newRow("no host") << "https:///path"
                                 << "";
        QTest::newRow("file") << "file:///home/user/page.html"
                              << "";
    }

    void canonicalOrigin()
    {
        QFETCH(QString, address);
        QFETCH(QString, origin);
        QCOMPARE(CredentialVault::canonicalOrigin(QUrl(address)).value_or(QString()), origin);
    }

    void initializeStoresAKeyOrStaysLockedWithoutKeyStore()
    {
        OpenVault open;
        QVERIFY(open.vault.isUnlocked());
        QVERIFY(open.keyStore.contains(CredentialVault::kKeyStoreEntry));

        InMemoryKeyStore missing;
        missing.setAvailable(false);
        CredentialVault vault(missing);
        test::awaitTask(vault.initialize());
        QVERIFY(!vault.isUnlocked());
        QVERIFY(!vault.osStorageAvailable());
        QCOMPARE(messageOf<StateError>([&] { vault.listAll(); }), QString("Password vault is locked"));
    }

    void saveUpdatesByTrimmedUserName()
    {
        OpenVault open;
        open.vault.save(kSite, "  alice ", "first");
        open.vault.save(QUrl("https://LOGIN.example/other"), "alice", "second");
        open.vault.save(kSite, "Alice", "third");
        open.vault.save(kOtherSite, "alice", "fourth");

        QCOMPARE(LocalDb::listCredentials().size(), 3);
        QCOMPARE(describe(open.vault.credentialsFor(kSite)),
                 QStringList({"https://login.example Alice third", "https://login.example alice second"}));
        QCOMPARE(describe(open.vault.credentialsFor(kOtherSite)), QStringList({"https://other.example alice fourth"}));

        QCOMPARE(messageOf<FormatError>([&] { open.vault.save(kSite, "   ", "pw"); }),
                 QString("Username and password are required"));
        QCOMPARE(messageOf<FormatError>([&] { open.vault.save(QUrl("http://login.example/"), "bob", "pw"); }),
                 QString("Passwords can only be saved for secure HTTPS pages"));
    }

    // Sealed values carry their row's realm hash as associated data, so copying them into another
    // site's row, or changing one byte, leaves a row that no key opens.
    void rowsThatDoNotOpenAreSkippedAndCounted_data()
    {
        QTest::addColumn<bool>("moveToOtherSite");
        QTest::newRow("moved to another site") << true;
        QTest::newRow("one cipher byte changed") << false;
    }

    void rowsThatDoNotOpenAreSkippedAndCounted()
    {
        QFETCH(bool, moveToOtherSite);
        OpenVault open;
        open.vault.save(kSite, "alice", "secret-a");
        open.vault.save(kOtherSite, "bob", "secret-b");
        const QVariantMap other = LocalDb::listCredentials().first(); // newest: bob's row
        const QVariantMap site = LocalDb::listCredentials().last();

        QVariantMap changed;
        if (moveToOtherSite) {
            for (const char* column :
                 {"origin_enc", "origin_nonce", "username_enc", "username_nonce", "password_enc", "password_nonce"}) {
                changed.insert(column, site.value(column));
            }
        } else {
            QByteArray cipher = other.value("password_enc").toByteArray();
            cipher[0] = static_cast<char>(cipher.at(0) ^ 0x01);
            changed.insert("password_enc", cipher);
        }
        LocalDb::updateCredential(other.value("id").toLongLong(), changed);

        int unreadable = -1;
        QCOMPARE(describe(open.vault.listAll(&unreadable)), QStringList({"https://login.example alice secret-a"}));
        QCOMPARE(unreadable, 1);
        QVERIFY(open.vault.credentialsFor(kOtherSite).isEmpty());
    }

    void masterPasswordNeedsTenCharacters_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("9") << "123456789" << false;
        QTest::newRow("10") << "1234567890" << true;
        QTest::newRow("9 with a character outside the basic plane") << QString::fromUtf8("1234567🔑") << false;
    }

    void masterPasswordNeedsTenCharacters()
    {
        QFETCH(QString, password);
        QFETCH(bool, accepted);
        OpenVault open;
        const QString message =
            messageOf<FormatError>([&] { test::awaitTask(open.vault.configureMasterPassword(password)); });
        QCOMPARE(message,
                 accepted ? QString("<no error>") : QString("Master password must contain at least 10 characters"));
        QCOMPARE(open.vault.hasMasterPassword(), accepted);
    }

    void masterPasswordLockAndUnlockRestoreEveryLogin()
    {
        OpenVault open;
        open.vault.save(kSite, "alice", "secret-a");
        open.vault.save(kOtherSite, "bob", "secret-b");
        const QStringList before = describe(open.vault.listAll());
        test::awaitTask(open.vault.configureMasterPassword(kMaster));

        open.vault.lock();
        QCOMPARE(messageOf<StateError>([&] { open.vault.listAll(); }), QString("Password vault is locked"));
        QVERIFY_THROWS_EXCEPTION(AuthenticationError,
                                 test::awaitTask(open.vault.unlockWithMasterPassword("wrong horse battery")));
        QVERIFY(!open.vault.isUnlocked());
        test::awaitTask(open.vault.unlockWithMasterPassword(kMaster));
        QCOMPARE(describe(open.vault.listAll()), before);

        // The same database on a device whose key store does not work opens with the password alone.
        InMemoryKeyStore missing;
        missing.setAvailable(false);
        CredentialVault elsewhere(missing);
        test::awaitTask(elsewhere.initialize());
        QVERIFY(!elsewhere.isUnlocked());
        test::awaitTask(elsewhere.unlockWithMasterPassword(kMaster));
        QCOMPARE(describe(elsewhere.listAll()), before);
    }

    void masterPasswordSetWhileLockedWrapsTheStoredKey()
    {
        OpenVault open;
        open.vault.save(kSite, "alice", "secret-a");
        open.vault.lock();
        test::awaitTask(open.vault.configureMasterPassword(kMaster));
        QCOMPARE(describe(open.vault.listAll()), QStringList({"https://login.example alice secret-a"}));
    }

    void unlockWithoutMasterPasswordSaysSo()
    {
        OpenVault open;
        QCOMPARE(messageOf<StateError>([&] { test::awaitTask(open.vault.unlockWithMasterPassword(kMaster)); }),
                 QString("No master password is configured"));
    }

    void exportThenImportRestoresChangedPasswords()
    {
        OpenVault open;
        open.vault.save(kSite, "alice", "secret-a");
        open.vault.save(kOtherSite, "bob", "secret-b");
        const QStringList exported = describe(open.vault.listAll());
        const QString file = test::awaitTask(open.vault.exportEncrypted(kPassphrase));

        const QJsonObject json = QJsonDocument::fromJson(file.toUtf8()).object();
        QCOMPARE(json.value("format").toString(), QString("brindlebrowser-vault-1"));
        QVERIFY(file.indexOf("\"format\"") < file.indexOf("\"kdf\"") &&
                file.indexOf("\"nonce\"") < file.indexOf("\"data\""));
        QVERIFY(!file.contains("secret-a") && !file.contains("login.example"));

        open.vault.save(kSite, "alice", "changed-a");
        test::awaitTask(open.vault.importEncrypted(file, kPassphrase));
        QCOMPARE(LocalDb::listCredentials().size(), 2);
        QCOMPARE(describe(open.vault.credentialsFor(kSite)), QStringList({"https://login.example alice secret-a"}));
        QCOMPARE(describe(open.vault.listAll()).size(), exported.size());
    }

    // A file or payload that is no export is refused by its own message and imports nothing.
    void importRefusesWhatIsNoExport_data()
    {
        QTest::addColumn<QString>("file"); // empty: a file sealing `payload`
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QString>("message");
        const QString unsupported = QStringLiteral("Unsupported password vault export");
        const QString invalid = QStringLiteral("Invalid password vault export");
        QTest::newRow("file not JSON") << "<html>"
                                       << "" << unsupported;
        QTest::newRow("file a list") << "[]"
                                     << "" << unsupported;
        QTest::newRow("file nested 200000 deep") << nested(200'000) << "" << unsupported;
        QTest::newRow("file deep inside its object")
            << R"({"format": "brindlebrowser-vault-1", "salt": )" + nested(200'000) + "}"
            << "" << unsupported;
        QTest::newRow("payload not JSON") << ""
                                          << "{oops" << invalid;
        QTest::newRow("payload nested 200000 deep") << "" << nested(200'000) << invalid;
        QTest::newRow("payload deep among the logins")
            << ""
            << R"({"format": "brindlebrowser-vault-clear-1", "credentials": [)" + nested(200'000) + "]}" << invalid;
        QTest::newRow("payload without logins") << ""
                                                << R"({"format": "brindlebrowser-vault-clear-1"})" << invalid;
    }

    void importRefusesWhatIsNoExport()
    {
        QFETCH(QString, file);
        QFETCH(QString, payload);
        QFETCH(QString, message);
        OpenVault open;
        open.vault.save(kSite, "alice", "secret-a");
        const QString text = file.isEmpty() ? exportSealing(payload) : file;
        QCOMPARE(messageOf<FormatError>([&] { test::awaitTask(open.vault.importEncrypted(text, kPassphrase)); }),
                 message);
        QCOMPARE(describe(open.vault.listAll()), QStringList({"https://login.example alice secret-a"}));
    }

    void importWithWrongPassphraseImportsNothing()
    {
        OpenVault open;
        open.vault.save(kSite, "alice", "secret-a");
        const QString file = test::awaitTask(open.vault.exportEncrypted(kPassphrase));
        open.vault.save(kSite, "alice", "changed-a");

        QCOMPARE(messageOf<AuthenticationError>(
                     [&] { test::awaitTask(open.vault.importEncrypted(file, "not the passphrase")); }),
                 QString("Authentication failed: wrong key or damaged data"));
        QCOMPARE(describe(open.vault.listAll()), QStringList({"https://login.example alice changed-a"}));

        QCOMPARE(
            messageOf<FormatError>([&] { test::awaitTask(open.vault.importEncrypted("{\"format\":1}", kPassphrase)); }),
            QString("Unsupported password vault export"));
        QCOMPARE(messageOf<FormatError>([&] { test::awaitTask(open.vault.exportEncrypted("short")); }),
                 QString("Master password must contain at least 10 characters"));
    }
};

QTEST_GUILESS_MAIN(TestCredentialVault)
#include "test_credential_vault.moc"

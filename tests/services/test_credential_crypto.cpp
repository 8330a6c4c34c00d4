/*
 * Checks the credential cryptography at two levels: the raw AES-GCM and PBKDF2 primitives against
 * published vectors, and the CredentialCrypto functions for text, keys, random bytes and realm
 * hashes that the program works with. Where a slot has a twin ending in _data, the twin fills a
 * table and Qt Test runs the slot once per row. Failures are told apart by exception type:
 * FormatError for malformed input, AuthenticationError for a value that does not open,
 * BrindleError for an unusable library. The slots share constants but no changing state, so one
 * can be run without the others.
 */
#include "core/errors.h"
#include "services/credential_crypto.h"
#include "services/internal/crypto_primitives.h"
#include "services/internal/libcrypto.h"
#include "support/failure_message.h"

#include <QFuture>
#include <QMessageAuthenticationCode>
#include <QSet>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <iterator>
#include <new>

using namespace brindle;

namespace {

// QByteArray::fromHex() skips characters that are not hex digits instead of failing, so a typing
// slip in a vector shows up as a shorter array. Long vectors are passed as two adjacent literals,
// which the language joins into one string.
QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

// Goes through the length check of keyFromBytes(), so the text must hold 64 hex digits; another
// length throws FormatError.
SecretKey keyOf(const char* hexBytes) { return CredentialCrypto::keyFromBytes(hex(hexBytes)); }

const char* const kKeyA = "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f";
// The bytes of kKeyA in reverse order: position i holds 31 - i, so the two keys differ at every
// position.
const char* const kKeyB = "1f1e1d1c1b1a191817161514131211100f0e0d0c0b0a09080706050403020100";

using brindle::test::messageOf;

// Takes the array by value, so the change detaches this copy and the caller's sealed value stays
// intact for further rows. The index must lie inside the array.
QByteArray flipped(QByteArray bytes, qsizetype index)
{
    // XOR with 1 turns over the lowest bit, so the byte is sure to change whatever it was: 0x10
    // becomes 0x11 and 0x11 becomes 0x10. Writing a fixed value could by chance leave it as it
    // was.
    bytes[index] = static_cast<char>(bytes.at(index) ^ 0x01);
    return bytes;
}

} // namespace

// Qt Test finds the tests through the meta-object: private slots run in the order they are
// declared, and a slot ending in _data only feeds the one it is named after.
class TestCredentialCrypto : public QObject {
    Q_OBJECT

private slots:
    // Test Cases 13-16 (AES-256, 96-bit IV) of the GCM paper: D. McGrew and J. Viega,
    // "The Galois/Counter Mode of Operation (GCM)", revised submission to NIST, 2005, Appendix B.
    void aesGcmMatchesPublishedVectors_data()
    {
        // Column names and types must match the QFETCH lines of the test, and rows must stream
        // their values in this order; Qt Test checks this at run time, not at compile time.
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("nonce");
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("aad");
        QTest::addColumn<QByteArray>("sealed"); // cipher text followed by the tag

        const QByteArray zeroKey(32, '\0');
        const QByteArray zeroNonce(12, '\0');
        const QByteArray key = hex("feffe9928665731c6d6a8f9467308308feffe9928665731c6d6a8f9467308308");
        const QByteArray nonce = hex("cafebabefacedbaddecaf888");
        const QByteArray plain = hex("d9313225f88406e5a55909c5aff5269a86a7a9531534f7da2e4c303d8a318a72"
                                     "1c3c0c95956809532fcf0e2449a6b525b16aedf5aa0de657ba637b391aafd255");
        const QByteArray cipher = hex("522dc1f099567d07f47f37a32a84427d643a8cdcbfe5c0c97598a2bd2555d1aa"
                                      "8cb08e48590dbb3da7b08b1056828838c5f61e6393ba7a0abcc9f662898015ad");

        // With nothing to encrypt, the sealed value is the 16-byte tag alone.
        QTest::newRow("case 13: empty") << zeroKey << zeroNonce << QByteArray() << QByteArray()
                                        << hex("53f922418f60703b806af3278e7253f9");
        QTest::newRow("case 14: one zero block")
            << zeroKey << zeroNonce << QByteArray(16, '\0') << QByteArray()
            << hex("cea7403d4d606b6e074ec5d3baf39d18d0d1c8a799996bf0265b98b5d48ab919");
        QTest::newRow("case 15: four blocks")
            << key << nonce << plain << QByteArray() << cipher + hex("b094dac5d93471bdec1a502270e3cc6c");
        // GCM encrypts with a counter key stream, so the first 60 plain bytes give the first 60
        // cipher bytes of case 15. The tag cannot be shared, because it also covers the associated
        // data and the lengths.
        QTest::newRow("case 16: partial block and associated data")
            << key << nonce << plain.first(60) << hex("feedfacedeadbeeffeedfacedeadbeefabaddad2")
            << cipher.first(60) + hex("76fc6ece0f4e1768cddf8853bb2d551b");
    }

    void aesGcmMatchesPublishedVectors()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, nonce);
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, aad);
        QFETCH(QByteArray, sealed);

        const SecretKey secret(key);
        // The primitive takes its nonce from the caller, which makes an exact result possible;
        // CredentialCrypto::encrypt() picks its own. Both sides are compared as hex so that a
        // failure prints readable bytes.
        QCOMPARE(crypto::aesGcmSeal(secret, nonce, plain, aad).toHex(), sealed.toHex());
        QCOMPARE(crypto::aesGcmOpen(secret, nonce, sealed, aad).toHex(), plain.toHex());
    }

    // The value opened here was not made by encrypt(), so the test fixes the stored layout: cipher
    // text followed by the tag, with no header or version byte of its own.
    void decryptOpensStandardGcmValues()
    {
        // Test Case 13 again, through the text interface: a bare tag is the sealed empty text.
        const SecretKey zeroKey(QByteArray(32, '\0'));
        const QString text =
            CredentialCrypto::decrypt(hex("53f922418f60703b806af3278e7253f9"), QByteArray(12, '\0'), zeroKey);
        // Null and empty QStrings compare equal, so decrypt() may return either for an empty text.
        QCOMPARE(text, QString());
    }

    // RFC 7914 section 11 (PBKDF2-HMAC-SHA256), and the RFC 6070 inputs run with HMAC-SHA256 as
    // widely republished for SHA-256 implementations.
    void pbkdf2MatchesPublishedVectors_data()
    {
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QByteArray>("salt");
        QTest::addColumn<int>("iterations");
        QTest::addColumn<QByteArray>("derived");

        // The RFC 7914 rows expect 64 bytes, two SHA-256 outputs, so they also cover the joining
        // of derived blocks. The later rows ask for 32 bytes and need a single block.
        QTest::newRow("rfc7914 passwd/salt c=1")
            << QByteArray("passwd") << QByteArray("salt") << 1
            << hex("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
                   "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
        QTest::newRow("rfc7914 Password/NaCl c=80000")
            << QByteArray("Password") << QByteArray("NaCl") << 80000
            << hex("4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
                   "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d");
        QTest::newRow("password/salt c=1") << QByteArray("password") << QByteArray("salt") << 1
                                           << hex("120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b");
        // Differs from the row before by one round, so a loop that runs one round too many or too
        // few fails.
        QTest::newRow("password/salt c=2") << QByteArray("password") << QByteArray("salt") << 2
                                           << hex("ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43");
        QTest::newRow("password/salt c=4096")
            << QByteArray("password") << QByteArray("salt") << 4096
            << hex("c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a");
    }

    void pbkdf2MatchesPublishedVectors()
    {
        QFETCH(QByteArray, password);
        QFETCH(QByteArray, salt);
        QFETCH(int, iterations);
        QFETCH(QByteArray, derived);

        // The length asked for is taken from the expected value, which lets 32-byte and 64-byte
        // rows share this test.
        QCOMPARE(crypto::pbkdf2HmacSha256(password, salt, iterations, derived.size()).toHex(), derived.toHex());
    }

    // Pins the round count and the text encoding together. A change to either yields another key
    // for the same password and salt, and whatever was sealed under the earlier key would no
    // longer open.
    void deriveMasterKeyUses600000RoundsOverUtf8()
    {
        // Expected value from Python's hashlib.pbkdf2_hmac("sha256", password.encode("utf-8"),
        // bytes(range(16)), 600000, 32); `openssl kdf` gives the same.
        const QString password = QStringLiteral("Grüße, Brindle ✓ 🔑");
        const QByteArray salt = hex("000102030405060708090a0b0c0d0e0f");
        QCOMPARE(CredentialCrypto::deriveMasterKeySync(password, salt).bytes().toHex(),
                 QByteArray("41fe72938c3e296ad500c34e3c647e8c90e7202f93ed84bae421510053bb4ba8"));
    }

    // Shows that the derivation runs off the calling thread by counting timer ticks that arrive
    // before the future is finished, then checks the result against the synchronous version.
    void deriveMasterKeyKeepsEventLoopRunning()
    {
        const QString password = QStringLiteral("correct horse battery staple");
        const QByteArray salt = CredentialCrypto::randomBytes(16);

        // Had the work been done before this call returned, the future would already be finished
        // and the tick count below would stay at 0.
        QFuture<SecretKey> future = CredentialCrypto::deriveMasterKey(password, salt);
        int ticksWhileDeriving = 0;
        // Declared after the variables its handler captures by reference, so it is destroyed
        // before them and no tick can reach a dead local.
        QTimer ticker;
        ticker.setInterval(1);
        connect(&ticker, &QTimer::timeout, this, [&] {
            // Ticks that come after the derivation has ended prove nothing and are left out.
            if (!future.isFinished()) {
                ++ticksWhileDeriving;
            }
        });
        ticker.start();
        // This macro processes events between its checks, which is what lets the timer fire. A
        // plain wait on the future would block the thread and no tick would be counted.
        QTRY_VERIFY_WITH_TIMEOUT(future.isFinished(), 60000);

        QVERIFY2(ticksWhileDeriving > 0, "no timer fired while the key was being derived");
        // The future is finished by now, so result() returns without blocking. The random salt is
        // no obstacle, as both calls get the same one.
        QCOMPARE(future.result().bytes().toHex(),
                 CredentialCrypto::deriveMasterKeySync(password, salt).bytes().toHex());
    }

    void sealedTextOpensBack_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("aad");

        QTest::newRow("empty") << QString() << QByteArray();
        QTest::newRow("ascii") << QStringLiteral("hunter2") << QByteArray();
        QTest::newRow("non-ascii with aad") << QStringLiteral("Grüße ✓ 🔑") << QByteArray("realm-a");
        // A decoder that takes U+FEFF for a byte-order mark would drop it, and the text would come
        // back one character short.
        QTest::newRow("leading byte-order mark") << QString(QChar(0xFEFF)) + QStringLiteral("text") << QByteArray();
        // The length 3 is given explicitly, because a search for the terminator would stop at the
        // zero byte and leave just "a".
        QTest::newRow("embedded nul") << QString::fromUtf8("a\0b", 3) << QByteArray("realm-b");
        // é takes two bytes in UTF-8, so 5000 characters become 10000 plain bytes and 10016 sealed
        // ones.
        QTest::newRow("long") << QString(5000, u'é') << QByteArray(300, 'x');
    }

    void sealedTextOpensBack()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, aad);
        const SecretKey key = keyOf(kKeyA);

        const EncryptedValue sealed = CredentialCrypto::encrypt(text, key, aad);
        QCOMPARE(sealed.nonce.size(), 12);
        // GCM adds no padding, so the size is the UTF-8 length plus the 16-byte tag: "hunter2"
        // gives 7 + 16 = 23. Counting QString characters instead would fail on the non-ASCII rows.
        QCOMPARE(sealed.data.size(), text.toUtf8().size() + 16);
        QCOMPARE(CredentialCrypto::decrypt(sealed.data, sealed.nonce, key, aad), text);
    }

    // Key, text and associated data are the same in both calls, so only a fresh nonce can make the
    // data differ. A nonce used twice under one GCM key would expose the XOR of the two plain
    // texts and help in forging tags.
    void sealingTwiceGivesFreshNonceAndData()
    {
        const SecretKey key = keyOf(kKeyA);
        const EncryptedValue first = CredentialCrypto::encrypt(QStringLiteral("same text"), key);
        const EncryptedValue second = CredentialCrypto::encrypt(QStringLiteral("same text"), key);
        QVERIFY(first.nonce != second.nonce);
        QVERIFY(first.data != second.data);
    }

    void shortValueIsRejectedBeforeDecryption_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("one byte") << QByteArray(1, 'x');
        // One byte less than the tag, the longest input that cannot be a sealed value. From 16
        // bytes on, as the "forged bare tag" row further down shows, the answer is an
        // AuthenticationError.
        QTest::newRow("15 bytes") << QByteArray(15, 'x');
    }

    void shortValueIsRejectedBeforeDecryption()
    {
        QFETCH(QByteArray, data);
        // The nonce is unusable too: had decryption been tried, it would fail authentication.
        const QString message =
            messageOf<FormatError>([&] { CredentialCrypto::decrypt(data, QByteArray(), keyOf(kKeyA)); });
        QCOMPARE(message, QStringLiteral("Invalid vault value"));
    }

    // One value is sealed here and each row changes a single input of decrypt(), so a row that
    // opens would point straight at the input that is not being authenticated.
    void alteredInputFailsAuthentication_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("nonce");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("aad");

        const QByteArray keyA = hex(kKeyA);
        const QByteArray aad("realm-a");
        const EncryptedValue sealed =
            CredentialCrypto::encrypt(QStringLiteral("s3cret password"), SecretKey(keyA), aad);
        // References into a local are fine here, since the test table stores copies of what is
        // streamed into it.
        const QByteArray& data = sealed.data;
        const QByteArray& nonce = sealed.nonce;

        QTest::newRow("wrong key") << data << nonce << hex(kKeyB) << aad;
        QTest::newRow("other associated data") << data << nonce << keyA << QByteArray("realm-b");
        QTest::newRow("associated data left out") << data << nonce << keyA << QByteArray();
        QTest::newRow("changed cipher byte") << flipped(data, 0) << nonce << keyA << aad;
        // The tag sits at the end, so the last byte belongs to it, while byte 0 in the row above
        // is cipher text.
        QTest::newRow("changed tag byte") << flipped(data, data.size() - 1) << nonce << keyA << aad;
        QTest::newRow("other nonce") << data << flipped(nonce, 11) << keyA << aad;
        // Nonces of 11 and 13 bytes must end in the same AuthenticationError as a wrong nonce of
        // the right length, not in a FormatError.
        QTest::newRow("nonce too short") << data << nonce.chopped(1) << keyA << aad;
        QTest::newRow("nonce too long") << data << nonce + '\0' << keyA << aad;
        // The 15-byte text seals to 31 bytes. With 30 or 32 bytes the last 16 are still read as
        // the tag, but the split falls one byte off, so the check fails.
        QTest::newRow("last byte cut off") << data.chopped(1) << nonce << keyA << aad;
        QTest::newRow("byte appended") << data + 'x' << nonce << keyA << aad;
        QTest::newRow("forged bare tag") << QByteArray(16, '\0') << nonce << keyA << aad;
    }

    void alteredInputFailsAuthentication()
    {
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, nonce);
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, aad);

        QVERIFY_THROWS_EXCEPTION(AuthenticationError, CredentialCrypto::decrypt(data, nonce, SecretKey(key), aad));
    }

    void plainBytesThatAreNotUtf8FailToDecode_data()
    {
        QTest::addColumn<QByteArray>("plain");
        // The byte 0xff does not occur in UTF-8 at all; the valid start must not save the text.
        QTest::newRow("invalid lead byte") << QByteArray("ok \xff");
        // 0xe2 announces three bytes and the third is absent; e2 82 ac would be the euro sign.
        QTest::newRow("truncated sequence") << QByteArray("\xe2\x82");
        // These bytes would encode U+D800, half of a surrogate pair, which UTF-8 forbids.
        QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80");
    }

    void plainBytesThatAreNotUtf8FailToDecode()
    {
        QFETCH(QByteArray, plain);
        const SecretKey key = keyOf(kKeyA);
        const QByteArray nonce = CredentialCrypto::randomBytes(12);
        // Sealed with the primitive, because encrypt() starts from a QString and could not produce
        // these bytes. Key, nonce and tag are right, so authentication passes and the error can
        // only come from decoding, which must throw rather than put in replacement characters.
        const QByteArray sealed = crypto::aesGcmSeal(key, nonce, plain, {});

        const QString message = messageOf<FormatError>([&] { CredentialCrypto::decrypt(sealed, nonce, key); });
        QCOMPARE(message, QStringLiteral("Malformed UTF-8 data"));
    }

    void realmHashIsKeyedHmacOfLabelAndText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("origin") << QStringLiteral("https://example.com");
        QTest::newRow("origin with port") << QStringLiteral("https://example.com:8443");
        QTest::newRow("non-ascii host") << QStringLiteral("https://bücher.example");
        // The hash is then taken over the label alone and still has its full length.
        QTest::newRow("empty") << QString();
    }

    void realmHashIsKeyedHmacOfLabelAndText()
    {
        QFETCH(QString, text);
        const SecretKey key = keyOf(kKeyA);

        // Qt's own HMAC, independent of OpenSSL, over the label and the text's UTF-8 bytes.
        const QByteArray label(CredentialCrypto::kRealmLabel.data(), CredentialCrypto::kRealmLabel.size());
        const QByteArray expected =
            QMessageAuthenticationCode::hash(label + text.toUtf8(), key.bytes(), QCryptographicHash::Sha256)
                .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);

        const QString hash = CredentialCrypto::realmHash(text, key);
        // An HMAC-SHA256 value has 32 bytes, or 256 bits. At 6 bits per character that needs 43
        // characters; a 44th would be the "=" padding that is left out.
        QCOMPARE(hash.size(), 43);
        QVERIFY(!hash.contains(u'='));
        QCOMPARE(hash, QString::fromLatin1(expected));
        // Unlike encrypt(), the hash must come out the same each time, or it could not be used to
        // find the rows of a site again.
        QCOMPARE(CredentialCrypto::realmHash(text, key), hash);
        QVERIFY(CredentialCrypto::realmHash(text, keyOf(kKeyB)) != hash);
    }

    void randomBytesHaveRequestedLengthAndDoNotRepeat_data()
    {
        QTest::addColumn<int>("length");
        QTest::newRow("none") << 0;
        QTest::newRow("one") << 1;
        QTest::newRow("nonce") << 12;
        QTest::newRow("salt") << 16;
        QTest::newRow("key") << 32;
        QTest::newRow("large") << 4096;
    }

    void randomBytesHaveRequestedLengthAndDoNotRepeat()
    {
        QFETCH(int, length);
        const QByteArray first = CredentialCrypto::randomBytes(length);
        const QByteArray second = CredentialCrypto::randomBytes(length);
        QCOMPARE(first.size(), length);
        QCOMPARE(second.size(), length);
        // Short draws may agree by chance: two empty arrays are equal, and two single bytes match
        // once in 256 tries. From 12 bytes on the odds are at most 1 in 2^96.
        if (length >= 12) {
            QVERIFY(first != second);
        }
    }

    void randomBytesSpreadOverAllValues()
    {
        // 4096 uniform draws leave fewer than 200 of the 256 values unseen with negligible odds.
        const QByteArray bytes = CredentialCrypto::randomBytes(4096);
        // The set folds repeats together, so its size is the number of distinct values. On average
        // about 0.00003 of the 256 values stay unseen, so a healthy source shows practically all
        // of them, while one limited to printable characters would stop near 95.
        QSet<char> seen(bytes.cbegin(), bytes.cend());
        QVERIFY2(seen.size() > 200, qPrintable(QStringLiteral("only %1 distinct byte values").arg(seen.size())));
    }

    void keyBytesRoundTripAndKeysDiffer()
    {
        const SecretKey key = CredentialCrypto::newDataKey();
        const QByteArray bytes = CredentialCrypto::keyBytes(key);
        QCOMPARE(bytes.size(), 32);
        // Compares with the key's own equality operator, so a round trip through keyBytes() must
        // give an equal key, not just one of the same length.
        QVERIFY(CredentialCrypto::keyFromBytes(bytes) == key);
        QVERIFY(!(CredentialCrypto::newDataKey() == key));
    }

    void keyOfWrongLengthIsRejected_data()
    {
        QTest::addColumn<int>("length");
        QTest::newRow("empty") << 0;
        // A valid AES key length in general, but the vault works with 32-byte keys, so it is
        // refused like the others.
        QTest::newRow("AES-128 sized") << 16;
        QTest::newRow("one short") << 31;
        QTest::newRow("one over") << 33;
    }

    void keyOfWrongLengthIsRejected()
    {
        QFETCH(int, length);
        const QString message =
            messageOf<FormatError>([&] { CredentialCrypto::keyFromBytes(QByteArray(length, 'k')); });
        QCOMPARE(message, QStringLiteral("Invalid vault key"));
    }

    // Builds the key inside a local array that outlives it, so the bytes the object occupied can
    // be looked at once it is gone.
    void keyIsWipedOnDestruction()
    {
        alignas(SecretKey) unsigned char storage[sizeof(SecretKey)];
        auto* key = new (storage) SecretKey(hex(kKeyA));
        // Shows that the object really left something in the array; otherwise the all-zero check
        // at the end would say nothing about the destructor.
        QVERIFY(std::any_of(std::begin(storage), std::end(storage), [](unsigned char b) { return b != 0; }));
        // An object made by placement new is not destroyed on its own, so the destructor is called
        // by hand.
        key->~SecretKey();
        QVERIFY(std::all_of(std::begin(storage), std::end(storage), [](unsigned char b) { return b == 0; }));
    }

    void unusableLibCryptoIsNamedInTheError_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("expectedStart");
        // The text after the colon is left out of the expected start because it depends on the
        // system's loader.
        QTest::newRow("absent") << QStringLiteral("libbrindle-absent-crypto.so.3")
                                << QStringLiteral(
                                       "The OpenSSL library libbrindle-absent-crypto.so.3 could not be loaded: ");
        // zlib is there wherever Qt is, and has none of libcrypto's functions.
        QTest::newRow("another library") << QStringLiteral("libz.so.1")
                                         << QStringLiteral("The OpenSSL library libz.so.1 has no CRYPTO_memcmp");
    }

    void unusableLibCryptoIsNamedInTheError()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, expectedStart);
        const QString message = messageOf<BrindleError>([&] { crypto::loadLibCrypto(fileName); });
        // Compares the beginning alone, for the reason given at the "absent" row, and prints the
        // whole message on failure.
        QVERIFY2(message.startsWith(expectedStart), qPrintable(message));
    }
};

// Creates a QCoreApplication, which gives the timer test its event loop without needing a display.
// The .moc include that follows is needed because a Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestCredentialCrypto)
#include "test_credential_crypto.moc"

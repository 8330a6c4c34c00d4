// Credential crypto costs. The headline is the password key derivation (PBKDF2-HMAC-SHA256,
// 600 000 rounds), which pbkdf2_bench.py compares against `openssl kdf` on the same parameters;
// sealing, opening and the realm hash are here to show they are cheap enough to stay synchronous.
#include "services/credential_crypto.h"

#include <benchmark/benchmark.h>

using brindle::CredentialCrypto;
using brindle::EncryptedValue;
using brindle::SecretKey;

namespace {

// Kept equal to PASSWORD and SALT in pbkdf2_bench.py so both sides derive the same key.
const QString kPassword = QStringLiteral("brindle-bench-password");
const QByteArray kSalt("brindle-salt-16b");

void BM_DeriveMasterKey(benchmark::State& state)
{
    // The algorithm objects are fetched once per process; do that outside the timed loop, since
    // the driver script times a single derivation per process.
    benchmark::DoNotOptimize(CredentialCrypto::realmHash(kPassword, CredentialCrypto::newDataKey()));
    for (auto _ : state) {
        const SecretKey key = CredentialCrypto::deriveMasterKeySync(kPassword, kSalt);
        benchmark::DoNotOptimize(key.data());
    }
}
BENCHMARK(BM_DeriveMasterKey)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SealAndOpenLogin(benchmark::State& state)
{
    const SecretKey key = CredentialCrypto::newDataKey();
    const QString password = QStringLiteral("correct horse battery staple");
    const QByteArray aad = CredentialCrypto::realmHash(QStringLiteral("https://example.com"), key).toUtf8();
    for (auto _ : state) {
        const EncryptedValue sealed = CredentialCrypto::encrypt(password, key, aad);
        benchmark::DoNotOptimize(CredentialCrypto::decrypt(sealed.data, sealed.nonce, key, aad));
    }
}
BENCHMARK(BM_SealAndOpenLogin)->Unit(benchmark::kMicrosecond);

void BM_RealmHash(benchmark::State& state)
{
    const SecretKey key = CredentialCrypto::newDataKey();
    const QString origin = QStringLiteral("https://accounts.example.com");
    for (auto _ : state) {
        benchmark::DoNotOptimize(CredentialCrypto::realmHash(origin, key));
    }
}
BENCHMARK(BM_RealmHash)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

# Credential crypto benchmarks; pbkdf2_bench.py drives bench_credential_crypto against `openssl kdf`.
find_package(benchmark REQUIRED)
add_executable(bench_credential_crypto crypto/bench_credential_crypto.cpp)
target_link_libraries(bench_credential_crypto PRIVATE brindle_core benchmark::benchmark)

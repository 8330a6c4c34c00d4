# Credential crypto on OpenSSL 3 (EVP): AES-256-GCM, PBKDF2-HMAC-SHA256, HMAC-SHA256, RAND_bytes.
find_package(OpenSSL 3 REQUIRED)
target_sources(brindle_core PRIVATE
  services/secret_key.cpp
  services/credential_crypto.cpp
  services/internal/crypto_primitives.cpp
)
target_link_libraries(brindle_core PUBLIC OpenSSL::Crypto)

#pragma once

#include <cstddef>

namespace brindle::crypto {

// Zeroes secret bytes with the platform's call that the compiler may not drop as a dead store.
// It needs no libcrypto: a key read from the key store is wiped before the vault opens the library.
void wipeBytes(void* data, std::size_t size) noexcept;

} // namespace brindle::crypto

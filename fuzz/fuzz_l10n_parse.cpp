// libFuzzer target for L10nBundle::parseBytes, the gate every installed locale file passes.
// A FormatError is the designed answer to bad input; any other exception, a sanitizer report or a
// bundle that breaks the file format's limits is a finding.
#include "core/errors.h"
#include "core/l10n_bundle.h"
#include "fuzz_support.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void requireWithinLimits(const brindle::L10nBundle& bundle)
{
    using brindle::L10nBundle;
    bool ok = !bundle.locale().isEmpty() && bundle.locale().size() <= L10nBundle::kMaxLocaleLength;
    for (auto it = bundle.strings().cbegin(); ok && it != bundle.strings().cend(); ++it) {
        ok = it.key().size() <= L10nBundle::kMaxKeyLength && it.value().size() <= L10nBundle::kMaxValueLength &&
             bundle.t(it.key()) == it.value();
    }
    brindle::fuzz::require(ok);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        requireWithinLimits(brindle::L10nBundle::parseBytes(bytes, QStringLiteral("fuzz.brl10n")));
    } catch (const brindle::FormatError&) {
        // rejected input: expected
    }
    return 0;
}

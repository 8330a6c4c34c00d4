// CompiledFilters::toBytes and fromBytes: the tables as raw arrays behind a versioned header.
//
// Every array is copied whole into its vector (one allocation each, no per-rule work), then
// every offset, range and id in it is checked against the arrays it points into, so the
// matcher can trust them without checks of its own on the hot path.
#include "browser/filters/compiled_filters.h"
#include "browser/filters/filter_tables.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace brindle {
namespace {

using namespace filter_tables;

constexpr char kMagic[4] = {'B', 'R', 'F', 'C'};
// Raised whenever a record's layout or the meaning of a field changes.
constexpr std::uint32_t kVersion = 1;
constexpr std::uint32_t kByteOrderMark = 0x01020304;

class Writer {
public:
    explicit Writer(std::size_t expectedSize) { m_bytes.reserve(expectedSize); }

    template <typename T> void value(const T& v) { raw(&v, sizeof v); }

    template <typename T> void array(const std::vector<T>& items)
    {
        value(std::uint64_t(items.size()));
        raw(items.data(), items.size() * sizeof(T));
    }

    void text(const std::string& text)
    {
        value(std::uint64_t(text.size()));
        raw(text.data(), text.size());
    }

    void index(const RuleIndex& index)
    {
        array(index.table);
        array(index.ids);
    }

    void set(const RuleSet& set)
    {
        index(set.byToken);
        index(set.byHost);
        index(set.byDomain);
        array(set.unindexed);
    }

    std::vector<std::byte> take() { return std::move(m_bytes); }

private:
    void raw(const void* data, std::size_t size)
    {
        const auto* bytes = static_cast<const std::byte*>(data);
        m_bytes.insert(m_bytes.end(), bytes, bytes + size);
    }

    std::vector<std::byte> m_bytes;
};

class Reader {
public:
    explicit Reader(std::span<const std::byte> bytes) : m_bytes(bytes) {}

    template <typename T> bool value(T& v) { return raw(&v, sizeof v); }

    template <typename T> bool array(std::vector<T>& items)
    {
        std::uint64_t count = 0;
        if (!value(count) || count > remaining() / sizeof(T)) {
            return false;
        }
        items.resize(std::size_t(count));
        return raw(items.data(), items.size() * sizeof(T));
    }

    bool text(std::string& text)
    {
        std::uint64_t size = 0;
        if (!value(size) || size > remaining()) {
            return false;
        }
        text.resize(std::size_t(size));
        return raw(text.data(), text.size());
    }

    bool index(RuleIndex& index) { return array(index.table) && array(index.ids); }

    bool set(RuleSet& set)
    {
        return index(set.byToken) && index(set.byHost) && index(set.byDomain) && array(set.unindexed);
    }

    std::size_t remaining() const { return m_bytes.size() - m_at; }

private:
    bool raw(void* out, std::size_t size)
    {
        if (size > remaining()) {
            return false;
        }
        if (size > 0) {
            std::memcpy(out, m_bytes.data() + m_at, size);
        }
        m_at += size;
        return true;
    }

    std::span<const std::byte> m_bytes;
    std::size_t m_at = 0;
};

bool within(std::uint64_t begin, std::uint64_t count, std::uint64_t size)
{
    return begin <= size && count <= size - begin;
}

class Validator {
public:
    explicit Validator(const Tables& tables) : m_t(tables) {}

    bool all() const
    {
        return std::all_of(m_t.domains.begin(), m_t.domains.end(),
                           [&](const DomainEntry& d) {
                               return within(d.nameOffset, d.nameLength, strings()) && d.negated <= 1;
                           }) &&
               std::all_of(m_t.network.begin(), m_t.network.end(), [&](const NetworkRule& r) { return rule(r); }) &&
               set(m_t.important) && set(m_t.blocking) && set(m_t.exceptions) &&
               std::all_of(m_t.regexSources.begin(), m_t.regexSources.end(), [&](StringRef s) { return ref(s); }) &&
               cosmetic(m_t.cosmetic) && cosmetic(m_t.cosmeticExceptions) &&
               index(m_t.cosmeticByDomain, m_t.cosmetic.size()) && ids(m_t.cosmeticExcluding, m_t.cosmetic.size()) &&
               index(m_t.cosmeticExceptionsByDomain, m_t.cosmeticExceptions.size()) &&
               std::all_of(m_t.genericSelectors.begin(), m_t.genericSelectors.end(),
                           [&](StringRef s) { return ref(s); }) &&
               index(m_t.genericBySelector, m_t.genericSelectors.size());
    }

private:
    std::uint64_t strings() const { return m_t.strings.size(); }
    bool ref(StringRef s) const { return within(s.offset, s.length, strings()); }
    bool domains(std::uint32_t begin, std::uint32_t count) const { return within(begin, count, m_t.domains.size()); }

    bool rule(const NetworkRule& r) const
    {
        return ref(r.pattern) && domains(r.domainsBegin, r.domainsCount) && (r.flags & ~kKnownNetworkFlags) == 0 &&
               (!(r.flags & kRegex) || r.regex < m_t.regexSources.size());
    }

    bool cosmetic(const std::vector<CosmeticRule>& rules) const
    {
        return std::all_of(rules.begin(), rules.end(), [&](const CosmeticRule& r) {
            return ref(r.selector) && domains(r.domainsBegin, r.domainsCount);
        });
    }

    static bool ids(const std::vector<std::uint32_t>& ids, std::size_t limit)
    {
        return std::all_of(ids.begin(), ids.end(), [&](std::uint32_t id) { return id < limit; });
    }

    static bool index(const RuleIndex& index, std::size_t limit)
    {
        if (index.table.empty()) {
            return index.ids.empty();
        }
        if (!std::has_single_bit(index.table.size()) ||
            std::none_of(index.table.begin(), index.table.end(), [](const IndexSlot& s) { return s.count == 0; })) {
            return false;
        }
        return std::all_of(index.table.begin(), index.table.end(),
                           [&](const IndexSlot& s) { return within(s.begin, s.count, index.ids.size()); }) &&
               ids(index.ids, limit);
    }

    bool set(const RuleSet& s) const
    {
        const std::size_t limit = m_t.network.size();
        return index(s.byToken, limit) && index(s.byHost, limit) && index(s.byDomain, limit) && ids(s.unindexed, limit);
    }

    const Tables& m_t;
};

} // namespace

std::vector<std::byte> CompiledFilters::toBytes() const
{
    const Tables& t = *m_tables;
    // Nearly all of the cache is the string pool and the rules; reserving for them spares the
    // regrowth of a buffer of megabytes.
    Writer out(t.strings.size() + t.network.size() * sizeof(NetworkRule) + (std::size_t(1) << 16));
    out.value(kMagic);
    out.value(kVersion);
    out.value(kByteOrderMark);
    for (const int count :
         {m_stats.networkRules, m_stats.cosmeticRules, m_stats.comments, m_stats.skipped, m_stats.badfiltered}) {
        out.value(std::int32_t(count));
    }
    out.text(t.strings);
    out.array(t.domains);
    out.array(t.network);
    out.set(t.important);
    out.set(t.blocking);
    out.set(t.exceptions);
    out.array(t.regexSources);
    out.array(t.cosmetic);
    out.index(t.cosmeticByDomain);
    out.array(t.cosmeticExcluding);
    out.array(t.cosmeticExceptions);
    out.index(t.cosmeticExceptionsByDomain);
    out.array(t.genericSelectors);
    out.index(t.genericBySelector);
    return out.take();
}

std::optional<CompiledFilters> CompiledFilters::fromBytes(std::span<const std::byte> bytes)
{
    Reader in(bytes);
    char magic[4] = {};
    std::uint32_t version = 0;
    std::uint32_t byteOrder = 0;
    for (char& c : magic) {
        in.value(c);
    }
    if (!std::equal(std::begin(magic), std::end(magic), std::begin(kMagic)) || !in.value(version) ||
        version != kVersion || !in.value(byteOrder) || byteOrder != kByteOrderMark) {
        return std::nullopt;
    }
    std::int32_t counts[5] = {};
    for (std::int32_t& count : counts) {
        if (!in.value(count) || count < 0) {
            return std::nullopt;
        }
    }
    Tables t;
    const bool read = in.text(t.strings) && in.array(t.domains) && in.array(t.network) && in.set(t.important) &&
                      in.set(t.blocking) && in.set(t.exceptions) && in.array(t.regexSources) && in.array(t.cosmetic) &&
                      in.index(t.cosmeticByDomain) && in.array(t.cosmeticExcluding) && in.array(t.cosmeticExceptions) &&
                      in.index(t.cosmeticExceptionsByDomain) && in.array(t.genericSelectors) &&
                      in.index(t.genericBySelector);
    if (!read || in.remaining() != 0 || !Validator(t).all()) {
        return std::nullopt;
    }
    const FilterListStats stats{counts[0], counts[1], counts[2], counts[3], counts[4]};
    CompiledFilters filters(std::move(t), stats);
    if (!filters.m_regexesValid) {
        return std::nullopt;
    }
    return filters;
}

} // namespace brindle

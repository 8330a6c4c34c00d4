#include "ad_block_host_set.h"

#include <algorithm>
#include <bit>

namespace brindle {
namespace {

constexpr quint64 kFnvOffset = 0xcbf29ce484222325ULL;
constexpr quint64 kFnvPrime = 0x100000001b3ULL;
// Fibonacci hashing spreads FNV's weak high bits over the table index.
constexpr quint64 kSpread = 0x9e3779b97f4a7c15ULL;
// At most a quarter of the slots are used, so a probe almost always ends at its first slot.
constexpr qsizetype kSlotsPerMember = 4;

inline char16_t foldAscii(char16_t c) { return (c >= u'A' && c <= u'Z') ? char16_t(c + (u'a' - u'A')) : c; }

inline quint64 extendBackwards(quint64 hash, char16_t c) { return (hash ^ foldAscii(c)) * kFnvPrime; }

quint64 suffixHash(QStringView text)
{
    quint64 hash = kFnvOffset;
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        hash = extendBackwards(hash, text[i].unicode());
    }
    return hash;
}

bool equalFolded(QStringView a, QStringView member)
{
    if (a.size() != member.size()) {
        return false;
    }
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (foldAscii(a[i].unicode()) != member[i].unicode()) {
            return false;
        }
    }
    return true;
}

} // namespace

HostSuffixSet::HostSuffixSet(const QStringList& hosts) : m_members(hosts)
{
    const auto slotCount = std::bit_ceil(quint64(std::max<qsizetype>(1, hosts.size() * kSlotsPerMember)));
    m_slots.resize(slotCount);
    m_shift = 64 - std::countr_zero(slotCount);
    const quint64 mask = slotCount - 1;
    for (int member = 0; member < m_members.size(); ++member) {
        const quint64 hash = suffixHash(m_members[member]);
        if (find(hash, m_members[member])) {
            continue; // a repeated entry adds nothing
        }
        for (quint64 index = (hash * kSpread) >> m_shift;; index = (index + 1) & mask) {
            if (m_slots[index].member < 0) {
                m_slots[index] = Slot{hash, member};
                break;
            }
        }
    }
}

const HostSuffixSet::Slot* HostSuffixSet::find(quint64 hash, QStringView suffix) const
{
    const quint64 mask = m_slots.size() - 1;
    for (quint64 index = (hash * kSpread) >> m_shift;; index = (index + 1) & mask) {
        const Slot& slot = m_slots[index];
        if (slot.member < 0) {
            return nullptr;
        }
        if (slot.hash == hash && equalFolded(suffix, m_members[slot.member])) {
            return &slot;
        }
    }
}

bool HostSuffixSet::matches(QStringView host) const
{
    if (host.endsWith(u'.')) {
        host.chop(1);
    }
    quint64 hash = kFnvOffset;
    for (qsizetype i = host.size() - 1; i >= 0; --i) {
        hash = extendBackwards(hash, host[i].unicode());
        if ((i == 0 || host[i - 1] == u'.') && find(hash, host.sliced(i))) {
            return true;
        }
    }
    return false;
}

} // namespace brindle

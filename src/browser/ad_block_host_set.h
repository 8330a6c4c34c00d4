#pragma once

#include <QStringList>
#include <QStringView>
#include <vector>

namespace brindle {

// A fixed set of host names that answers "is this host one of them, or a subdomain of one?"
// (equal to a member, or ending with "." followed by it), ASCII case-insensitively.
//
// Every request the web engine makes is checked, so the answer must cost far less than the
// request itself. Running one regular expression per listed host costs microseconds; instead
// the host is walked once from its last character to its first while a hash of the suffix
// read so far is kept. At each label boundary that hash is exactly the hash of the suffix
// "b.c", "a.b.c" ..., so each candidate costs one probe of an open-addressing table and the
// whole test is linear in the host's length, whatever the size of the list. A trie or an
// Aho-Corasick automaton would answer as fast but needs one node per character and would find
// matches anywhere in the text, where only whole labels may match.
class HostSuffixSet {
public:
    // `hosts` are lower-case names without a trailing dot.
    explicit HostSuffixSet(const QStringList& hosts);

    bool matches(QStringView host) const;

private:
    struct Slot {
        quint64 hash = 0;
        int member = -1; // index into m_members; -1 for an empty slot
    };

    const Slot* find(quint64 hash, QStringView suffix) const;

    QStringList m_members;
    std::vector<Slot> m_slots;
    int m_shift = 0; // 64 - log2(slot count)
};

} // namespace brindle

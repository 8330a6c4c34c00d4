#pragma once

#include "browser/filters/filter_tables.h"
#include "browser/filters/url_pattern.h"

#include <QString>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brindle::filter_tables {

// One suffix of a host that starts a label ("a.b.c", "b.c", "c"), longest first.
struct HostSuffix {
    std::uint64_t hash = 0;
    std::uint32_t offset = 0; // where it starts in the host
};

// An address taken apart once for all the rules that look at it: lower-cased text, host,
// tokens and host suffixes. Its buffers are kept between uses (one per thread and role), so
// after the first addresses no allocation happens; the same address again (the page of a run
// of requests) keeps its analysis.
class AddressView {
public:
    void reset(std::string_view address);

    std::string_view original() const { return m_original; }
    std::string_view lowered() const { return m_lowered; }
    filter_syntax::HostSpan hostSpan() const { return m_host; }
    std::string_view host() const { return lowered().substr(m_host.begin, m_host.end - m_host.begin); }
    const std::vector<std::uint64_t>& tokens() const { return m_tokens; }
    const std::vector<HostSuffix>& hostSuffixes() const { return m_suffixes; }
    // The original text as UTF-16 for regular expressions, converted on first use.
    QStringView text16();
    // The host's registrable domain (see registrable_domain.h), looked up on first use.
    std::string_view registrableDomain();

private:
    std::string_view m_original;
    std::string m_originalCopy; // what the analysis is of
    std::string_view m_registrable;
    bool m_registrableReady = false;
    std::string m_lowered;
    filter_syntax::HostSpan m_host;
    std::vector<std::uint64_t> m_tokens;
    std::vector<HostSuffix> m_suffixes;
    QString m_text16;
    bool m_text16Ready = false;
};

// The suffixes of a lower-case host that start a label, longest first.
void hostSuffixes(std::string_view host, std::vector<HostSuffix>& out);

// Whether a rule's site conditions admit a page: the longest of the page's suffixes that the
// conditions name decides ("a.com|~b.a.com" admits x.a.com, not b.a.com); a page they do not
// name is admitted unless they name sites to include.
bool sitesAdmit(const Tables& tables, std::uint32_t begin, std::uint32_t count, std::string_view pageHost,
                const std::vector<HostSuffix>& pageSuffixes);

} // namespace brindle::filter_tables

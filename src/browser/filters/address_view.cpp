#include "browser/filters/address_view.h"

#include "browser/filters/filter_text.h"
#include "browser/filters/registrable_domain.h"

namespace brindle::filter_tables {

using filter_text::hashStep;
using filter_text::isTokenChar;

void AddressView::reset(std::string_view address)
{
    m_original = address;
    if (address == m_originalCopy && !m_lowered.empty()) {
        return;
    }
    m_originalCopy.assign(address);
    m_registrableReady = false;
    m_lowered.resize(address.size());
    for (std::size_t i = 0; i < address.size(); ++i) {
        m_lowered[i] = filter_text::lowerAscii(address[i]);
    }
    m_host = filter_syntax::findHost(m_lowered);
    m_tokens.clear();
    std::uint64_t hash = filter_text::kFnvOffset;
    bool inToken = false;
    for (const char c : m_lowered) {
        if (isTokenChar(c)) {
            hash = hashStep(hash, c);
            inToken = true;
        } else if (inToken) {
            m_tokens.push_back(hash == 0 ? 1 : hash);
            hash = filter_text::kFnvOffset;
            inToken = false;
        }
    }
    if (inToken) {
        m_tokens.push_back(hash == 0 ? 1 : hash);
    }
    filter_tables::hostSuffixes(host(), m_suffixes);
    m_text16Ready = false;
}

QStringView AddressView::text16()
{
    if (!m_text16Ready) {
        // Filled in place so the buffer's capacity is reused; addresses are ASCII, and any other
        // byte only has to stay some character that no ASCII pattern matches.
        m_text16.resize(qsizetype(m_original.size()));
        QChar* out = m_text16.data();
        for (std::size_t i = 0; i < m_original.size(); ++i) {
            out[i] = QChar(char16_t(static_cast<unsigned char>(m_original[i])));
        }
        m_text16Ready = true;
    }
    return m_text16;
}

std::string_view AddressView::registrableDomain()
{
    if (!m_registrableReady) {
        m_registrable = brindle::registrableDomain(host());
        m_registrableReady = true;
    }
    return m_registrable;
}

void hostSuffixes(std::string_view host, std::vector<HostSuffix>& out)
{
    out.clear();
    for (std::size_t at = 0; at < host.size();) {
        out.push_back({filter_text::hashText(host.substr(at)), std::uint32_t(at)});
        const auto dot = host.find('.', at);
        if (dot == std::string_view::npos) {
            break;
        }
        at = dot + 1;
    }
}

bool sitesAdmit(const Tables& tables, std::uint32_t begin, std::uint32_t count, std::string_view pageHost,
                const std::vector<HostSuffix>& pageSuffixes)
{
    const DomainEntry* entries = tables.domains.data() + begin;
    for (const HostSuffix& suffix : pageSuffixes) {
        const std::string_view name = pageHost.substr(suffix.offset);
        for (std::uint32_t i = 0; i < count; ++i) {
            const DomainEntry& entry = entries[i];
            if (entry.hash == suffix.hash &&
                name == std::string_view(tables.strings).substr(entry.nameOffset, entry.nameLength)) {
                return entry.negated == 0;
            }
        }
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        if (entries[i].negated == 0) {
            return false;
        }
    }
    return true;
}

} // namespace brindle::filter_tables

#include "browser/filters/registrable_domain.h"

#include <algorithm>
#include <libpsl.h>
#include <memory>
#include <string>

namespace brindle {
namespace {

struct PslFree {
    void operator()(psl_ctx_t* context) const { psl_free(context); }
};

// The newest list on the machine (the publicsuffix package's), else the one built into libpsl.
// Read once and kept for the life of the process; lookups only read it.
const psl_ctx_t* suffixList()
{
    static const std::unique_ptr<psl_ctx_t, PslFree> latest(psl_latest(nullptr));
    return latest ? latest.get() : psl_builtin();
}

// An IP address: the suffix list would take "127.0.0.1" for a domain under "1" and answer
// "0.1". No public suffix ends in a number, so a host whose last label is all digits is an
// IPv4 address, and one with a colon an IPv6 address.
bool isAddressLiteral(std::string_view host)
{
    if (host.find(':') != std::string_view::npos) {
        return true;
    }
    const std::string_view last = host.substr(host.rfind('.') + 1);
    return !last.empty() && std::all_of(last.begin(), last.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

std::string_view registrableDomain(std::string_view host)
{
    const psl_ctx_t* list = suffixList();
    if (host.empty() || !list || isAddressLiteral(host)) {
        return host;
    }
    thread_local std::string terminated; // libpsl takes NUL-terminated text
    terminated.assign(host);
    const char* domain = psl_registrable_domain(list, terminated.c_str());
    if (!domain) {
        return host;
    }
    return host.substr(std::size_t(domain - terminated.c_str()));
}

} // namespace brindle

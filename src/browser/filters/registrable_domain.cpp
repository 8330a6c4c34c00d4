#include "browser/filters/registrable_domain.h"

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

} // namespace

std::string_view registrableDomain(std::string_view host)
{
    const psl_ctx_t* list = suffixList();
    if (host.empty() || !list) {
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

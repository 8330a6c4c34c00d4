#include "ad_block_interceptor.h"

#include "ad_block.h"

namespace brindle {

void AdBlockInterceptor::interceptRequest(QWebEngineUrlRequestInfo& info)
{
    if (AdBlock::isBlockedHost(info.requestUrl().host())) {
        info.block(true);
    }
}

} // namespace brindle

#include "site_permissions.h"

#include <QUrl>

namespace brindle {

QString sitePermissionHost(const QString& origin)
{
    const QString host = QUrl(origin).host();
    return host.isEmpty() ? origin : host;
}

} // namespace brindle

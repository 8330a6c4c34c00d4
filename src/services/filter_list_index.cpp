#include "filter_list_index.h"

#include "core/json_document.h"
#include "core/json_text.h"
#include "core/service_endpoint.h"

#include <QRegularExpression>
#include <QSet>

namespace brindle {

bool isUsableFilterListId(const QString& id)
{
    static const QRegularExpression pattern(QStringLiteral("\\A[A-Za-z0-9_-][A-Za-z0-9._-]{0,63}\\z"));
    return pattern.match(id).hasMatch();
}

QList<FilterListOffer> parseFilterListIndex(const QByteArray& json, const QUrl& serviceBase)
{
    nlohmann::json root;
    try {
        root = parseOutsideJson(json, JsonLimits{.maxDepth = 8, .maxBytes = 1024 * 1024});
    } catch (const JsonRejected&) {
        return {};
    }
    const auto lists = root.is_object() ? root.find("lists") : root.end();
    if (lists == root.end() || !lists->is_array()) {
        return {};
    }
    const auto member = [](const nlohmann::json& object, const char* key) {
        const auto found = object.find(key);
        return found == object.end() || found->is_null() ? QString() : jsonTextForm(*found).trimmed();
    };
    QList<FilterListOffer> offers;
    QSet<QString> seen;
    for (const nlohmann::json& element : *lists) {
        if (!element.is_object()) {
            continue;
        }
        const QString id = member(element, "id");
        const QString where = member(element, "url");
        if (!isUsableFilterListId(id) || where.isEmpty() || seen.contains(id)) {
            continue;
        }
        const QUrl url = ServiceEndpoint::address(serviceBase, where);
        if (!url.isValid() || url.host().isEmpty() || !ServiceEndpoint::isSecure(url)) {
            continue;
        }
        const QString title = member(element, "title");
        seen.insert(id);
        offers.append({id, title.isEmpty() ? id : title.left(kFilterListTitleMaxLength), url});
    }
    return offers;
}

} // namespace brindle

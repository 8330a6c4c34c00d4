#include "page_media_json.h"

#include "core/errors.h"
#include "core/js_text.h"
#include "core/json_document.h"

#include <nlohmann/json.hpp>

namespace brindle {
namespace {

// The script's answer nests three levels (answer, list, item); the lenient reading of item fields
// prints values as text, which recurses once per level, so a deeper answer is refused whole.
nlohmann::json parseJson(const QString& text)
{
    try {
        return parseOutsideJson(text.toUtf8());
    } catch (const JsonRejected& error) {
        throw FormatError(error.reason() == JsonRejected::Reason::TooDeep
                              ? QStringLiteral("Media answer is nested too deeply")
                              : QStringLiteral("Media answer is not valid JSON"));
    }
}

QList<PageMediaItem> decodeList(const nlohmann::json& root, const char* key)
{
    const auto found = root.find(key);
    if (found == root.end() || found->is_null()) {
        return {};
    }
    if (!found->is_array()) {
        throw FormatError(QStringLiteral("Media answer \"%1\" is not a list").arg(QLatin1String(key)));
    }
    QList<PageMediaItem> items;
    for (const nlohmann::json& element : *found) {
        if (!element.is_object()) {
            continue;
        }
        PageMediaItem item = PageMediaItem::fromJson(element);
        if (!item.url.isEmpty()) {
            items.append(std::move(item));
        }
    }
    return items;
}

} // namespace

PageMedia decodePageMedia(const QVariant& answer)
{
    if (answer.isNull()) {
        return {};
    }
    return decodePageMediaText(answer.toString());
}

PageMedia decodePageMediaText(const QString& answer)
{
    QString text = jsTrim(answer);
    if (text.startsWith(u'"') && text.endsWith(u'"')) {
        // Valid JSON that starts with a quote can only be a string.
        text = QString::fromStdString(parseJson(text).get_ref<const std::string&>());
    }
    const nlohmann::json root = parseJson(text);
    if (!root.is_object()) {
        return {};
    }
    return {decodeList(root, "images"), decodeList(root, "videos")};
}

} // namespace brindle

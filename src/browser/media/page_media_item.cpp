#include "page_media_item.h"

#include "core/errors.h"
#include "core/js_text.h"
#include "core/json_text.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace brindle {
namespace {

const nlohmann::json* member(const nlohmann::json& object, const char* key)
{
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) {
        return nullptr;
    }
    return &*found;
}

QString textMember(const nlohmann::json& object, const char* key)
{
    const nlohmann::json* value = member(object, key);
    return value ? jsonTextForm(*value) : QString();
}

// Truncates towards zero and saturates, so an absurd size from a hostile page stays a number.
qint64 integerMember(const nlohmann::json& object, const char* key)
{
    const nlohmann::json* value = member(object, key);
    if (!value) {
        return 0;
    }
    if (value->is_number_unsigned()) {
        const auto number = value->get<std::uint64_t>();
        return number > std::uint64_t(std::numeric_limits<qint64>::max()) ? std::numeric_limits<qint64>::max()
                                                                          : qint64(number);
    }
    if (value->is_number_integer()) {
        return value->get<std::int64_t>();
    }
    if (!value->is_number_float()) {
        throw FormatError(QStringLiteral("Media item \"%1\" is not a number").arg(QLatin1String(key)));
    }
    const double number = std::trunc(value->get<double>());
    // 2^63 is the first double past the range; anything at or beyond it saturates.
    constexpr double limit = 9223372036854775808.0;
    if (number >= limit) {
        return std::numeric_limits<qint64>::max();
    }
    if (number < -limit) {
        return std::numeric_limits<qint64>::min();
    }
    return qint64(number);
}

} // namespace

QString PageMediaItem::sizeLabel() const
{
    if (w > 0 && h > 0) {
        return QStringLiteral("%1x%2").arg(w).arg(h);
    }
    return {};
}

PageMediaItem PageMediaItem::fromJson(const nlohmann::json& object)
{
    PageMediaItem item;
    const nlohmann::json* kind = member(object, "kind");
    item.kind = kind && kind->is_string() && kind->get_ref<const std::string&>() == "video" ? PageMediaKind::video
                                                                                            : PageMediaKind::image;
    item.url = textMember(object, "url");
    item.thumb = member(object, "thumb") ? textMember(object, "thumb") : item.url;
    item.w = integerMember(object, "w");
    item.h = integerMember(object, "h");
    item.label = textMember(object, "label");
    item.score = integerMember(object, "score");
    item.deep = jsTrim(textMember(object, "deep"));
    return item;
}

} // namespace brindle

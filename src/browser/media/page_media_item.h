#pragma once

#include <QString>
#include <QtGlobal>
#include <nlohmann/json_fwd.hpp>

namespace brindle {

enum class PageMediaKind { image, video };

// One image or video that a page shows or links to, as the media extraction script found it (or
// as a linked page offered it). Immutable by convention: lists of items are replaced whole.
struct PageMediaItem {
    PageMediaKind kind = PageMediaKind::image;
    QString url;   // absolute; never empty in a returned list
    QString thumb; // preview address; may be empty (a video without a poster)
    qint64 w = 0;  // 0 when the page gives no width
    qint64 h = 0;
    QString label;
    qint64 score = 0; // ranking weight, highest first
    QString deep;     // same-host page that may hold a larger picture; empty when there is none

    // "1200x800" when both sides are known, otherwise empty.
    QString sizeLabel() const;

    // Reads one object of the script's answer. Throws FormatError when "w", "h" or "score" is
    // present but not a number; every other member is read leniently.
    static PageMediaItem fromJson(const nlohmann::json& object);

    friend bool operator==(const PageMediaItem&, const PageMediaItem&) = default;
};

} // namespace brindle

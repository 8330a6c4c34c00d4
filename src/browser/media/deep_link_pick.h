#pragma once

#include <QString>
#include <QUrl>
#include <optional>

namespace brindle {

// The best picture found on one linked page.
struct DeepLinkImagePick {
    QString url;  // absolute
    qint64 w = 0; // 0 when the page declares none
    qint64 h = 0;
    qint64 score = 1; // at least 1

    friend bool operator==(const DeepLinkImagePick&, const DeepLinkImagePick&) = default;
};

// Scans a linked page's HTML for its `img` tags and keeps the one with the highest score: the
// declared area plus bonuses for "original" size markers and display classes, minus penalties
// for thumbnails. Tags are read from the raw text, not a parsed DOM, so that any page (however
// broken) is read the same way and quickly.
std::optional<DeepLinkImagePick> pickBestImageFromHtml(const QString& html, const QUrl& baseUrl);

} // namespace brindle

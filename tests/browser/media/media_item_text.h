#pragma once

#include "browser/media/page_media_item.h"

#include <QStringList>

namespace brindle::test {

// One line per item ("image /a.jpg thumb=/t.jpg 1200x800 label=Sea score=960000 deep=/p"), so that
// whole lists, order included, compare in one QCOMPARE. `origin` is cut from the addresses.
inline QString describe(const PageMediaItem& item, const QString& origin = {})
{
    const auto local = [&](QString address) {
        return origin.isEmpty() || !address.startsWith(origin) ? address : address.mid(origin.size());
    };
    return QStringLiteral("%1 %2 thumb=%3 %4x%5 label=%6 score=%7 deep=%8")
        .arg(item.kind == PageMediaKind::video ? "video" : "image", local(item.url), local(item.thumb))
        .arg(item.w)
        .arg(item.h)
        .arg(item.label)
        .arg(item.score)
        .arg(local(item.deep));
}

inline QStringList describe(const QList<PageMediaItem>& items, const QString& origin = {})
{
    QStringList lines;
    for (const PageMediaItem& item : items) {
        lines << describe(item, origin);
    }
    return lines;
}

} // namespace brindle::test

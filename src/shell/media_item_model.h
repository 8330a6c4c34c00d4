#pragma once

#include "browser/media/page_media_item.h"

#include <QAbstractListModel>
#include <QList>
#include <QSet>
#include <QtQml/qqmlregistration.h>

namespace brindle {

// Whether an item shows under a minimum size: videos and a minimum of 0 show everything; other
// images need both sides known and the smaller one at least the minimum.
bool passesMinimum(const PageMediaItem& item, int minimum);
QList<PageMediaItem> visibleMediaItems(const QList<PageMediaItem>& items, int minimum);

// Images or videos of a page for a grid of tiles. Roles: url, thumb (the picture to draw: the
// thumb, else the url for an image), caption ("1280x720", else the label, else "HQ"), label,
// sizeLabel, isVideo, canPreview (an image, or a video with a thumb), selected.
class MediaItemModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Filled by the media finder's screens")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit MediaItemModel(QObject* parent = nullptr);

    void setItems(QList<PageMediaItem> items);
    const QList<PageMediaItem>& items() const { return m_items; }
    // The addresses drawn as selected; rows update in place.
    void setSelection(const QSet<QString>& selection);
    int count() const { return static_cast<int>(m_items.size()); }

    enum Role {
        UrlRole = Qt::UserRole,
        ThumbRole,
        CaptionRole,
        LabelRole,
        SizeLabelRole,
        IsVideoRole,
        CanPreviewRole,
        SelectedRole,
        WidthRole,
        HeightRole
    };
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    QList<PageMediaItem> m_items;
    QSet<QString> m_selection;
};

} // namespace brindle

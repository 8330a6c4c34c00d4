#include "media_item_model.h"

namespace brindle {

bool passesMinimum(const PageMediaItem& item, int minimum)
{
    if (item.kind == PageMediaKind::video || minimum <= 0) {
        return true;
    }
    return item.w > 0 && item.h > 0 && std::min(item.w, item.h) >= minimum;
}

QList<PageMediaItem> visibleMediaItems(const QList<PageMediaItem>& items, int minimum)
{
    QList<PageMediaItem> visible;
    for (const PageMediaItem& item : items) {
        if (passesMinimum(item, minimum)) {
            visible.append(item);
        }
    }
    return visible;
}

MediaItemModel::MediaItemModel(QObject* parent) : QAbstractListModel(parent) {}

void MediaItemModel::setItems(QList<PageMediaItem> items)
{
    if (items == m_items) {
        return;
    }
    const bool countChanges = items.size() != m_items.size();
    beginResetModel();
    m_items = std::move(items);
    endResetModel();
    if (countChanges) {
        emit countChanged();
    }
}

void MediaItemModel::setSelection(const QSet<QString>& selection)
{
    if (selection == m_selection) {
        return;
    }
    m_selection = selection;
    if (!m_items.isEmpty()) {
        emit dataChanged(index(0), index(count() - 1), {SelectedRole});
    }
}

int MediaItemModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant MediaItemModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count()) {
        return {};
    }
    const PageMediaItem& item = m_items.at(index.row());
    const bool isVideo = item.kind == PageMediaKind::video;
    switch (role) {
    case UrlRole:
        return item.url;
    case ThumbRole:
        return !item.thumb.isEmpty() ? item.thumb : isVideo ? QString() : item.url;
    case CaptionRole:
        return !item.sizeLabel().isEmpty() ? item.sizeLabel()
               : !item.label.isEmpty()     ? item.label
                                           : QStringLiteral("HQ");
    case LabelRole:
        return item.label;
    case SizeLabelRole:
        return item.sizeLabel();
    case IsVideoRole:
        return isVideo;
    case CanPreviewRole:
        return !isVideo || !item.thumb.isEmpty();
    case SelectedRole:
        return m_selection.contains(item.url);
    case WidthRole:
        return item.w;
    case HeightRole:
        return item.h;
    default:
        return {};
    }
}

QHash<int, QByteArray> MediaItemModel::roleNames() const
{
    return {{UrlRole, "url"},
            {ThumbRole, "thumb"},
            {CaptionRole, "caption"},
            {LabelRole, "label"},
            {SizeLabelRole, "sizeLabel"},
            {IsVideoRole, "isVideo"},
            {CanPreviewRole, "canPreview"},
            {SelectedRole, "selected"},
            {WidthRole, "w"},
            {HeightRole, "h"}};
}

} // namespace brindle

#pragma once

#include "core/local_db.h"

#include <QList>
#include <QObject>
#include <optional>

namespace brindle {

// One open tab: only a record. The shell keeps a single page host for the selected tab.
struct BrowserTab {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id CONSTANT)
    Q_PROPERTY(QString url MEMBER url CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    // The file address of the page's icon; empty for the generic one.
    Q_PROPERTY(QString favicon MEMBER favicon CONSTANT)
    Q_PROPERTY(qint64 lastActive MEMBER lastActive CONSTANT)
    Q_PROPERTY(bool asleep MEMBER asleep CONSTANT)
    Q_PROPERTY(bool isActive MEMBER isActive CONSTANT)
    Q_PROPERTY(bool isHome READ isHome CONSTANT)

public:
    qint64 id = 0;
    QString url;
    QString title;
    qint64 lastActive = 0; // ms since the epoch
    bool asleep = false;
    bool isActive = false;
    QString favicon{};

    static BrowserTab fromRow(const TabRow& row);
    bool isHome() const;
    bool operator==(const BrowserTab&) const = default;
};

// The open tabs in id order and the selected one.
struct TabState {
    Q_GADGET
    Q_PROPERTY(QList<brindle::BrowserTab> tabs MEMBER tabs CONSTANT)
    Q_PROPERTY(QVariant activeId READ activeIdVariant CONSTANT)

public:
    QList<BrowserTab> tabs;
    std::optional<qint64> activeId;

    // The tab named by activeId; the first tab when none has that id; none without tabs or id.
    std::optional<BrowserTab> active() const;

private:
    QVariant activeIdVariant() const { return activeId ? QVariant(*activeId) : QVariant(); }
};

} // namespace brindle

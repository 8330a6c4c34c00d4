#pragma once

#include <QColor>
#include <QObject>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace brindle {

class TabPictures;

// What a tab thumbnail shows while there is no picture of the tab: a diagonal gradient from
// `top` (top left) to `bottom` (bottom right) with a centred icon (a Material icon name).
struct PreviewPlaceholderStyle {
    Q_GADGET
    Q_PROPERTY(QColor top MEMBER top CONSTANT)
    Q_PROPERTY(QColor bottom MEMBER bottom CONSTANT)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
    Q_PROPERTY(QColor iconColor MEMBER iconColor CONSTANT)
    Q_PROPERTY(double iconSize MEMBER iconSize CONSTANT)

public:
    QColor top;
    QColor bottom;
    QString icon;
    QColor iconColor;
    double iconSize = 0;
};

// The decisions of the tabs sheet (the overview of every open tab) and of the tab counter the
// phone bar shows, so that their QML only binds. Layouts are named as the tabs-sheet layout
// preference stores them: "list", "grid2", "grid3".
class TabsSheetLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The bottom sheet holding the tabs sheet: its share of the window's height and the radius
    // of its top corners.
    Q_PROPERTY(double sheetHeightShare READ sheetHeightShare CONSTANT)
    Q_PROPERTY(double sheetRadius READ sheetRadius CONSTANT)

public:
    // Beyond this many tabs the counter shows "∞": a third digit does not fit the badge.
    static constexpr int kBadgeLimit = 99;

    using QObject::QObject;

    static double sheetHeightShare() { return 0.76; }
    static double sheetRadius() { return 20; }

    // "1 tab", "3 tabs": the number, a space, and the singular text for exactly one tab, else the
    // plural text in lower case (the plural doubles as the sheet's title).
    Q_INVOKABLE static QString countLine(int count, const QString& tabText, const QString& tabsText);
    // The tab counter's text: the number up to kBadgeLimit, "∞" beyond.
    Q_INVOKABLE static QString badgeText(int count);

    // The stored name of a TabsSheetLayout value as the preference's state gives it to QML.
    Q_INVOKABLE static QString layoutName(int layout);
    // Columns of the layout: one row per tab for "list", 2 or 3 cards per row for the grids;
    // a name that is no layout is taken for the preference's default, "grid2".
    Q_INVOKABLE static int columns(const QString& layout);
    // Width over height of a grid card: narrower columns get slightly taller cards.
    Q_INVOKABLE static double cardAspectRatio(const QString& layout);

    // The tabs as records, the newest (last opened) first. Takes the tab list in any form
    // RecordList accepts.
    Q_INVOKABLE static QVariantList newestFirst(const QVariant& tabs);
    // A card's first line: the title, else the home text for a home tab, else the address.
    Q_INVOKABLE static QString titleLine(const QString& title, const QString& url, bool isHome,
                                         const QString& homeText);
    // A card's muted line: the host of the address, or the whole address when it has none.
    Q_INVOKABLE static QString hostLine(const QString& url);

    // The tab's picture among the window's `pictures` as a file address, or an empty address when
    // there is none. Asked
    // afresh on every call, so a picture deleted since gives the placeholder. The address
    // carries the file's modification time, so a picture taken again is not served from the
    // image cache under its old address.
    Q_INVOKABLE static QUrl previewSource(brindle::TabPictures* pictures, qint64 tabId);
    // The placeholder of a home tab (house) or a page (globe); `fills` for a thumbnail that
    // takes all the space it is given rather than a fixed square.
    Q_INVOKABLE static brindle::PreviewPlaceholderStyle placeholderStyle(bool isDark, bool isHome, bool fills);

    // The accent blue of the current layout chip and of the active card's border.
    Q_INVOKABLE static QColor accentBlue(bool isDark);
    // The blue tint of the active card.
    Q_INVOKABLE static QColor activeCardFill(bool isDark);
    // The bottom sheet the tabs sheet sits in.
    Q_INVOKABLE static QColor sheetColor(bool isDark);
};

} // namespace brindle

#include "tabs_sheet_logic.h"

#include "chrome_logic.h"
#include "panel_texts.h"
#include "providers/preference_enums.h"
#include "record_list.h"
#include "services/tab_pictures.h"

#include <QFileInfo>
#include <QUrlQuery>
#include <algorithm>

namespace brindle {
namespace {

prefs::TabsSheetLayout layoutFromName(const QString& name)
{
    return prefs::enumFromName<prefs::TabsSheetLayout>(name).value_or(prefs::TabsSheetLayout::grid2);
}

} // namespace

QString TabsSheetLogic::countLine(int count, const QString& tabText, const QString& tabsText)
{
    return QString::number(count) + QLatin1Char(' ') + (count == 1 ? tabText : tabsText.toLower());
}

QString TabsSheetLogic::badgeText(int count)
{
    return count > kBadgeLimit ? QStringLiteral("∞") : QString::number(std::max(count, 0));
}

QString TabsSheetLogic::layoutName(int layout)
{
    const QString name = prefs::enumName(static_cast<prefs::TabsSheetLayout>(layout));
    return name.isEmpty() ? prefs::enumName(prefs::TabsSheetLayout::grid2) : name;
}

int TabsSheetLogic::columns(const QString& layout)
{
    switch (layoutFromName(layout)) {
    case prefs::TabsSheetLayout::list:
        return 1;
    case prefs::TabsSheetLayout::grid2:
        return 2;
    case prefs::TabsSheetLayout::grid3:
        return 3;
    }
    return 2;
}

double TabsSheetLogic::cardAspectRatio(const QString& layout)
{
    return layoutFromName(layout) == prefs::TabsSheetLayout::grid3 ? 0.72 : 0.78;
}

QVariantList TabsSheetLogic::newestFirst(const QVariant& tabs)
{
    QVariantList records = recordMaps(tabs);
    std::reverse(records.begin(), records.end());
    return records;
}

QString TabsSheetLogic::titleLine(const QString& title, const QString& url, bool isHome, const QString& homeText)
{
    return railTabTitle(title, url, isHome, homeText);
}

QString TabsSheetLogic::hostLine(const QString& url) { return ChromeLogic::hostOrAddress(url); }

QUrl TabsSheetLogic::previewSource(TabPictures* pictures, qint64 tabId)
{
    std::optional<QString> path;
    if (!pictures) {
        return {};
    }
    try {
        path = pictures->pathFor(tabId);
    } catch (const std::exception&) {
        // A folder that cannot be created holds no picture; the placeholder says as much.
        return {};
    }
    if (!path) {
        return {};
    }
    QUrl source = QUrl::fromLocalFile(*path);
    QUrlQuery version;
    version.addQueryItem(QStringLiteral("v"), QString::number(QFileInfo(*path).lastModified().toMSecsSinceEpoch()));
    source.setQuery(version);
    return source;
}

PreviewPlaceholderStyle TabsSheetLogic::placeholderStyle(bool isDark, bool isHome, bool fills)
{
    PreviewPlaceholderStyle style;
    if (isDark) {
        style.top = QColor(0xFF4A515Au);
        style.bottom = QColor(0xFF363A41u);
    } else if (isHome) {
        style.top = QColor(0xFFFBEAF2u);
        style.bottom = QColor(0xFFE4DDF6u);
    } else {
        style.top = QColor(0xFFDFF1F7u);
        style.bottom = QColor(0xFFCDEBDDu);
    }
    style.icon = isHome ? QStringLiteral("home") : QStringLiteral("public");
    style.iconColor = isDark ? QColor(0xFFF2EDF6u) : QColor(0xFF28313Du);
    style.iconSize = fills ? 28 : 21;
    return style;
}

QColor TabsSheetLogic::accentBlue(bool isDark) { return isDark ? QColor(0xFFA9D4E6u) : QColor(0xFF79B7CEu); }

QColor TabsSheetLogic::activeCardFill(bool isDark) { return isDark ? QColor(0xFF364854u) : QColor(0xFFDFF1F7u); }

QColor TabsSheetLogic::sheetColor(bool isDark) { return isDark ? QColor(0xFF3A3542u) : QColor(Qt::white); }

} // namespace brindle

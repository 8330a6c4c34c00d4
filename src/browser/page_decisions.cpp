#include "page_decisions.h"

#include "ad_block.h"
#include "core/navigation_input.h"
#include "external_navigation.h"

namespace brindle {

NavigationVerdict decideNavigation(const QUrl& address, bool isMainFrame, bool adBlock,
                                   const BlacklistLookup& isBlacklisted)
{
    if (address.isEmpty()) {
        return NavigationVerdict::Allow;
    }
    const bool parsed = address.isValid();
    if (parsed && shouldOfferExternalApp(address, isMainFrame)) {
        return NavigationVerdict::HandOff;
    }
    const QString scheme = parsed ? address.scheme().toLower() : QString();
    if (!isWebViewScheme(scheme)) {
        return NavigationVerdict::Cancel;
    }
    const QString host = address.host().toLower();
    if (!host.isEmpty() && isBlacklisted(host)) {
        return NavigationVerdict::Cancel;
    }
    if (!adBlock || !parsed || isMainFrame || !AdBlock::isBlockedUrl(address)) {
        return NavigationVerdict::Allow;
    }
    return NavigationVerdict::Cancel;
}

PopupVerdict decidePopup(const QString& addressText, bool adBlock, bool popupBlock, const BlacklistLookup& isBlacklisted)
{
    if (addressText.isEmpty()) {
        return {};
    }
    const QUrl address(addressText);
    const bool parsed = address.isValid();
    const QString host = parsed ? address.host().toLower() : QString();
    if (!host.isEmpty() && isBlacklisted(host)) {
        return {PopupVerdict::Drop, host};
    }
    if (adBlock) {
        if (parsed && AdBlock::isBlockedUrl(address)) {
            return {PopupVerdict::Drop, host};
        }
        if (addressText.toLower() == QLatin1String("about:blank")) {
            return {PopupVerdict::Drop, host};
        }
    }
    return {popupBlock ? PopupVerdict::Ask : PopupVerdict::OpenTab, host};
}

QString finishedLoadAddress(const QString& reported, const QString& shown, const std::optional<QString>& awaited)
{
    if (awaited && reported != *awaited && shown == *awaited) {
        return shown;
    }
    return reported;
}

bool isAddressStandInTitle(const QString& title, const QString& address)
{
    if (title.isEmpty()) {
        return false;
    }
    if (title == address) {
        return true;
    }
    const qsizetype schemeEnd = address.indexOf(QLatin1String("://"));
    return schemeEnd > 0 && QStringView(address).mid(schemeEnd + 3) == title;
}

} // namespace brindle

#include "page_decisions.h"

#include "ad_block.h"
#include "browser/filters/registrable_domain.h"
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

PopupVerdict decidePopup(const QString& addressText, bool adBlock, bool popupBlock,
                         const BlacklistLookup& isBlacklisted)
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

NewWindowOpening decideNewWindow(bool userInitiated, bool backgroundAsked)
{
    if (!userInitiated) {
        return NewWindowOpening::PopupRules;
    }
    return backgroundAsked ? NewWindowOpening::BackgroundTab : NewWindowOpening::FrontTab;
}

bool isAddressStandInTitle(const QString& title, const QString& address)
{
    if (title.isEmpty() || address.isEmpty()) {
        return false;
    }
    const auto decoded = [](const QString& text) { return QUrl::fromPercentEncoding(text.toUtf8()); };
    const QString shown = decoded(title);
    if (shown == decoded(address)) {
        return true;
    }
    const QUrl url(address);
    if (!url.isValid() || url.host().isEmpty()) {
        return false;
    }
    QString printed = url.toString(QUrl::RemoveScheme | QUrl::RemoveUserInfo | QUrl::FullyDecoded);
    if (printed.startsWith(QLatin1String("//"))) {
        printed.remove(0, 2);
    }
    if (url.path() == QLatin1String("/") && !url.hasQuery() && !url.hasFragment()) {
        printed.chop(1);
    }
    return shown == printed;
}

QString pageTitle(const QString& engineTitle, const QString& address)
{
    const QString title = engineTitle.trimmed();
    return isAddressStandInTitle(title, address) ? QString() : title;
}

QString siteOfAddress(const QUrl& address)
{
    if (address.scheme() != u"http" && address.scheme() != u"https") {
        return {};
    }
    const std::string host = address.host(QUrl::FullyEncoded).toLower().toStdString();
    return host.empty() ? QString() : QString::fromStdString(std::string(registrableDomain(host)));
}

bool blockedRequestIsForPage(const QUrl& firstParty, const QUrl& pageAddress)
{
    const QString site = siteOfAddress(pageAddress);
    return !site.isEmpty() && site == siteOfAddress(firstParty);
}

} // namespace brindle

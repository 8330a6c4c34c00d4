#include "ad_block.h"

#include "ad_block_host_set.h"
#include "core/js_text.h"

#include <QRegularExpression>

namespace brindle::AdBlock {
namespace {

// Refusing a host refuses its subdomains too, so each entry names the registrable domain of a
// service unless only one of its subdomains serves ads.
const QStringList kBlockedHosts = {
    // One search company's advertising and tag-management services.
    QStringLiteral("doubleclick.net"),
    QStringLiteral("securepubads.g.doubleclick.net"),
    QStringLiteral("googlesyndication.com"),
    QStringLiteral("pagead2.googlesyndication.com"),
    QStringLiteral("googleadservices.com"),
    QStringLiteral("adservice.google.com"),
    QStringLiteral("googletagmanager.com"),
    QStringLiteral("googletagservices.com"),
    // Ad servers, ad exchanges and real-time bidding.
    QStringLiteral("adnxs.com"),
    QStringLiteral("rubiconproject.com"),
    QStringLiteral("pubmatic.com"),
    QStringLiteral("openx.net"),
    QStringLiteral("criteo.com"),
    QStringLiteral("criteo.net"),
    QStringLiteral("casalemedia.com"),
    QStringLiteral("adsrvr.org"),
    QStringLiteral("amazon-adsystem.com"),
    QStringLiteral("smartadserver.com"),
    QStringLiteral("moatads.com"),
    QStringLiteral("33across.com"),
    QStringLiteral("sharethrough.com"),
    QStringLiteral("bidswitch.net"),
    QStringLiteral("adform.net"),
    QStringLiteral("yieldmo.com"),
    QStringLiteral("teads.tv"),
    QStringLiteral("media.net"),
    // Pop-under, push-notification and click networks.
    QStringLiteral("popads.net"),
    QStringLiteral("popcash.net"),
    QStringLiteral("propellerads.com"),
    QStringLiteral("onclickads.net"),
    QStringLiteral("monetag.com"),
    QStringLiteral("adsterra.com"),
    QStringLiteral("hilltopads.net"),
    QStringLiteral("clickadu.com"),
    QStringLiteral("adcash.com"),
    QStringLiteral("evadav.com"),
    // Adult-content ad networks and cam sites that buy pop-unders.
    QStringLiteral("exoclick.com"),
    QStringLiteral("exosrv.com"),
    QStringLiteral("juicyads.com"),
    QStringLiteral("trafficjunky.net"),
    QStringLiteral("tsyndicate.com"),
    QStringLiteral("trafficstars.com"),
    QStringLiteral("chaturbate.com"),
    QStringLiteral("stripchat.com"),
    QStringLiteral("livejasmin.com"),
    QStringLiteral("bongacams.com"),
    // Content-recommendation widgets.
    QStringLiteral("outbrain.com"),
    QStringLiteral("taboola.com"),
    QStringLiteral("mgid.com"),
    QStringLiteral("revcontent.com"),
    // Analytics and session recording.
    QStringLiteral("hotjar.com"),
    QStringLiteral("mouseflow.com"),
    QStringLiteral("fullstory.com"),
    QStringLiteral("clarity.ms"),
    QStringLiteral("crazyegg.com"),
    QStringLiteral("luckyorange.com"),
    QStringLiteral("quantserve.com"),
    QStringLiteral("scorecardresearch.com"),
    QStringLiteral("chartbeat.com"),
    QStringLiteral("mixpanel.com"),
    // Browser fingerprinting.
    QStringLiteral("fpjs.io"),
    QStringLiteral("fpcdn.io"),
    QStringLiteral("openfpcdn.io"),
};

// Media archives whose own paths are full of words like "ads" and "banner" (scans of old
// adverts, banner images) and whose content would otherwise be caught by the path hints.
const QStringList kExemptHosts = {
    QStringLiteral("archive.org"),
    QStringLiteral("web.archive.org"),
    QStringLiteral("commons.wikimedia.org"),
    QStringLiteral("upload.wikimedia.org"),
};

const HostSuffixSet& blockedHostSet()
{
    static const HostSuffixSet set(kBlockedHosts);
    return set;
}

// Escapes the characters that are special in a regular expression, and only those, so that
// engines with a restricted pattern language read the filter as a plain host.
QString escapeRegExp(const QString& text)
{
    static const QString special = QStringLiteral("\\^$.|?*+()[]{}");
    QString escaped;
    escaped.reserve(text.size() * 2);
    for (const QChar c : text) {
        if (special.contains(c)) {
            escaped += u'\\';
        }
        escaped += c;
    }
    return escaped;
}

bool hasPathHint(const QString& lowerPath)
{
    static const QRegularExpression pathHints(
        QStringLiteral("(^|/)(ads?|advert|banner|popunder|popads|click|track(ing)?|pixel|beacon|sponsor)(/|\\z|\\.)"));
    return pathHints.match(lowerPath).hasMatch();
}

bool hasAdHostHint(const QString& lowerHost)
{
    return lowerHost.contains(QLatin1String("cdn")) || lowerHost.contains(QLatin1String("static")) ||
           lowerHost.contains(QLatin1String("ads")) || lowerHost.contains(QLatin1String("ad.")) ||
           lowerHost.startsWith(QLatin1String("ad"));
}

} // namespace

const QStringList& blockedHosts() { return kBlockedHosts; }

const QStringList& exemptHosts() { return kExemptHosts; }

const QList<ContentBlockingRule>& contentBlockers()
{
    static const QList<ContentBlockingRule> rules = [] {
        QList<ContentBlockingRule> built;
        built.reserve(kBlockedHosts.size());
        for (const QString& host : kBlockedHosts) {
            ContentBlockingRule rule;
            rule.urlFilter = QStringLiteral(".*") + escapeRegExp(host) + QStringLiteral(".*");
            rule.action = QStringLiteral("block");
            built.append(rule);
        }
        return built;
    }();
    return rules;
}

bool isBlockedHost(QStringView host) { return blockedHostSet().matches(host); }

bool isBlockedUrl(const QUrl& address)
{
    const QString host = asciiLower(address.host());
    if (host.isEmpty() || kExemptHosts.contains(host)) {
        return false;
    }
    if (isBlockedHost(host)) {
        return true;
    }
    // The encoded path: decoding "%2F" would invent path boundaries that the address lacks.
    return hasPathHint(asciiLower(address.path(QUrl::FullyEncoded))) && hasAdHostHint(host);
}

} // namespace brindle::AdBlock

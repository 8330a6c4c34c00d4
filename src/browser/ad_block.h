#pragma once

#include <QList>
#include <QStringList>
#include <QStringView>
#include <QUrl>

// Ad blocking without a web engine: the host lists, the content-blocking rules built from them
// and the address test the page host applies to sub-frames and pop-ups. The page script and
// the request interceptor that use these live in brindle_browser (ad_block_script.h,
// ad_block_interceptor.h).
namespace brindle::AdBlock {

// One content-blocking rule in the form web engines take them (a WebKit-style trigger and
// action). Empty condition lists mean "no condition".
struct ContentBlockingRule {
    QString urlFilter; // a regular expression over the whole request address
    bool urlFilterIsCaseSensitive = false;
    QStringList resourceType;
    QStringList loadType;
    QStringList ifFrameUrl;
    QStringList ifTopUrl;
    QStringList ifDomain;
    QString action; // "block"
};

// Ad, tracking and fingerprinting hosts, each refused together with its subdomains, in the
// order isBlockedUrl compares them.
const QStringList& blockedHosts();

// Hosts that isBlockedUrl never blocks, whatever their path.
const QStringList& exemptHosts();

// One blocking rule per blocked host, built on first use and shared for the life of the process.
const QList<ContentBlockingRule>& contentBlockers();

// True when `host` is a blocked host or a subdomain of one (ASCII letters in any case; one
// trailing dot, the fully qualified form of the same name, is ignored).
bool isBlockedHost(QStringView host);

// The test the page host applies to sub-frame navigations and pop-ups: blocked hosts, then
// ad-like paths on ad-like hosts; exempt hosts and addresses without a host are never blocked.
bool isBlockedUrl(const QUrl& address);

} // namespace brindle::AdBlock

#pragma once

#include <QObject>

#include "media/cookie_set.h"
#include "providers/bool_setting_controller.h"

#include <QQuickWebEngineProfile>
#include <QUrl>

class QNetworkRequest;

class QWebEngineDownloadRequest;

namespace brindle {

class ActiveFilters;
class AdBlockInterceptor;
class WebEngineCookieMirror;

// A web profile of the browser: the main window's keeps its storage under the profile folder; a
// private window's is off the record (cookies, cache, local storage and permissions in memory,
// gone with it). Both carry Brindle's document-start
// scripts (the host channel and web input focus bridge in the isolated world of every frame,
// the ad-block guard in the page's world of the main frame when ad blocking is on, and the
// filter lists' element hiding while lists are in force) and the ad-block request interceptor.
class WebProfile : public QObject {
    Q_OBJECT
    Q_PROPERTY(QQuickWebEngineProfile* profile READ profile CONSTANT)

public:
    enum class Storage { Persistent, OffTheRecord };

    // `lists` (may be null: the fixed ad-block rules alone) outlives the profile.
    explicit WebProfile(BoolSettingController* adBlock, const ActiveFilters* lists = nullptr, QObject* parent = nullptr,
                        Storage storage = Storage::Persistent);
    ~WebProfile() override;

    QQuickWebEngineProfile* profile() const { return m_profile; }
    // OffTheRecord for a private window's profile.
    Storage storage() const { return m_storage; }
    // Gives a request made beside the engine what the engine's own would carry: the profile's
    // user agent and the cookies its store holds for that address.
    void decorateRequest(QNetworkRequest& request) const;
    // A copy of the cookies the profile's store holds, for requests that pick their own per
    // address (deep links follow redirects to other hosts).
    CookieSet cookies() const;

signals:
    // A page asked to download a file. A receiver takes the engine's own transfer over while the
    // signal runs (it carries what the page sent: a form's POST, a blob: address, the cookies);
    // one that nobody took is cancelled, as the engine would drop it anyway.
    void downloadRequested(QWebEngineDownloadRequest* request);
    // The ad blocker refused a resource of a page of the site `firstParty`.
    void resourceBlocked(const QUrl& firstParty);

private slots:
    void handleDownload(QObject* request);

private:
    void applyAdBlock();

    Storage m_storage;
    BoolSettingController* m_adBlock;
    const ActiveFilters* m_lists;
    QQuickWebEngineProfile* m_profile;
    AdBlockInterceptor* m_interceptor;
    WebEngineCookieMirror* m_cookies = nullptr;
};

} // namespace brindle

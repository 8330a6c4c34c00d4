#pragma once

#include "support/local_http_server.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <httplib.h>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

namespace brindle::test {

// The service endpoint's wallpaper side on a loopback server: the manifest at
// /wallpapers/manifest.json with the status and body the test sets, and pictures under /w/.
// Every request is counted by path as the server answers it.
class WallpaperEndpoint {
public:
    WallpaperEndpoint()
        : m_server([state = m_state](httplib::Server& routes) {
              routes.Get("/wallpapers/manifest.json",
                         [state](const httplib::Request& request, httplib::Response& response) {
                             std::lock_guard lock(state->mutex);
                             ++state->hits[request.path];
                             response.status = state->manifestStatus;
                             response.set_content(state->manifest, "application/json");
                         });
              routes.Get(R"(/w/.+)", [state](const httplib::Request& request, httplib::Response& response) {
                  std::lock_guard lock(state->mutex);
                  ++state->hits[request.path];
                  const auto picture = state->pictures.find(request.path);
                  if (picture == state->pictures.end()) {
                      response.status = 404;
                      return;
                  }
                  const std::string bytes = picture->second;
                  if (!state->cutShort.count(request.path)) {
                      response.set_content(bytes, "image/png");
                      return;
                  }
                  // Declares the whole picture, sends its first bytes and drops the connection.
                  response.set_content_provider(bytes.size(), "image/png",
                                                [bytes](size_t, size_t, httplib::DataSink& sink) {
                                                    sink.write(bytes.data(), bytes.size() / 4);
                                                    return false;
                                                });
              });
          })
    {
    }

    QUrl base() const { return m_server.url(QStringLiteral("/")); }

    void setManifest(const QByteArray& body, int status = 200)
    {
        std::lock_guard lock(m_state->mutex);
        m_state->manifest = body.toStdString();
        m_state->manifestStatus = status;
    }

    // `path` is the address's path, "/w/sky.png".
    void setPicture(const QString& path, const QByteArray& bytes, bool cutShort = false)
    {
        std::lock_guard lock(m_state->mutex);
        m_state->pictures[path.toStdString()] = bytes.toStdString();
        if (cutShort) {
            m_state->cutShort.insert(path.toStdString());
        } else {
            m_state->cutShort.erase(path.toStdString());
        }
    }

    int hits(const QString& path) const
    {
        std::lock_guard lock(m_state->mutex);
        const auto found = m_state->hits.find(path.toStdString());
        return found == m_state->hits.end() ? 0 : found->second;
    }

    int manifestHits() const { return hits(QStringLiteral("/wallpapers/manifest.json")); }

private:
    struct State {
        std::mutex mutex;
        int manifestStatus = 200;
        std::string manifest;
        std::map<std::string, std::string> pictures;
        std::set<std::string> cutShort;
        std::map<std::string, int> hits;
    };

    // Before the server: its routes hold the state, and it stops serving before the state goes.
    std::shared_ptr<State> m_state = std::make_shared<State>();
    LocalHttpServer m_server;
};

} // namespace brindle::test

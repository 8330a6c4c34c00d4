// The page host's media extraction: the images and videos of the page for the media finder.

#include "page_host.h"
#include "page_scripts.h"

#include "core/errors.h"

#include <QWebEngineScript>

namespace brindle {

void PageHost::extractPageMedia(MediaDone done)
{
    // The isolated world: page scripts cannot change what the extraction reports.
    runScript(QStringLiteral("media_extractor"), QWebEngineScript::ApplicationWorld,
              [done = std::move(done)](const QVariant& answer) {
                  try {
                      done(decodePageMedia(answer), {});
                  } catch (const std::exception& error) {
                      done({}, failureText(error));
                  }
              });
}

} // namespace brindle

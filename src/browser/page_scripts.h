#pragma once

#include <QString>

namespace brindle {

// The source of a script injected into pages, compiled into the resources from
// src/browser/scripts/<name>.js. Throws StateError when there is no such script.
QString pageScript(const QString& name);

// The page-to-host call function of the isolated world: host_channel.js, with qwebchannel.js as
// the body of the function that opens the channel.
QString hostChannelSource();

} // namespace brindle

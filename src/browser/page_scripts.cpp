/*
 * Reads script sources from the compiled-in resources and keeps them in memory, so a script is not
 * opened again once it has been read. A failed open throws before anything is stored, and the next
 * call tries again.
 */
#include "page_scripts.h"

#include "core/errors.h"

#include <QFile>
#include <QHash>

namespace brindle {

QString pageScript(const QString& name)
{
    // Scripts are read once; pages ask for them on every load.
    static QHash<QString, QString> cache;
    if (const auto found = cache.constFind(name); found != cache.constEnd()) {
        return *found;
    }
    QFile file(QStringLiteral(":/scripts/") + name + QStringLiteral(".js"));
    if (!file.open(QIODevice::ReadOnly)) {
        throw StateError(QStringLiteral("Missing page script ") + name);
    }
    const QString source = QString::fromUtf8(file.readAll());
    cache.insert(name, source);
    return source;
}

QString hostChannelSource()
{
    static const QString source = [] {
        QFile library(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
        if (!library.open(QIODevice::ReadOnly)) {
            throw StateError(QStringLiteral("Missing qwebchannel.js"));
        }
        // pageScript returns its own copy, so putting the library in here leaves the cached
        // host_channel text with its placeholder.
        return pageScript(QStringLiteral("host_channel"))
            .replace(QStringLiteral("/* qwebchannel.js */"), QString::fromUtf8(library.readAll()));
    }();
    return source;
}

} // namespace brindle

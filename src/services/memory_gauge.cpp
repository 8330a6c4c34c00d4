#include "memory_gauge.h"

#include <QByteArray>
#include <QList>

namespace brindle {

std::optional<MemoryReading> parseMemInfo(QByteArrayView text)
{
    std::optional<qint64> total;
    std::optional<qint64> available;
    for (const QByteArray& line : QByteArray(text.data(), text.size()).split('\n')) {
        // "MemAvailable:    1234567 kB"
        const qsizetype colon = line.indexOf(':');
        if (colon < 0) {
            continue;
        }
        const QByteArray name = line.left(colon);
        if (name != "MemTotal" && name != "MemAvailable") {
            continue;
        }
        const QList<QByteArray> fields = line.mid(colon + 1).simplified().split(' ');
        bool number = false;
        const qint64 kib = fields.value(0).toLongLong(&number);
        if (!number || kib < 0 || fields.value(1) != "kB") {
            return std::nullopt;
        }
        (name == "MemTotal" ? total : available) = kib;
    }
    if (!total || !available) {
        return std::nullopt;
    }
    return MemoryReading{*total, *available};
}

} // namespace brindle

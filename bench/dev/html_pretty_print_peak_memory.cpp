// Peak memory of one prettyPrintHtml call, printed as JSON for pretty_print_bench.py:
//   {"input_bytes": <file size>, "listing_chars": <result length>, "peak_bytes": <see below>}
//
// How it is measured: the kernel's high-water mark of this process's resident memory (VmHWM),
// reset just before the call by writing 5 to /proc/self/clear_refs, minus the resident memory
// (VmRSS) at that moment. The page is read and decoded first, so the baseline already holds the
// input string and the loader's temporary buffers are gone; the difference is everything the
// call itself keeps resident at its worst moment, the finished listing included. Resident pages
// are what the user pays for: capacity that is reserved but never written is not counted, and
// neither is anything malloc has already returned to the kernel. A separate process keeps the
// benchmark program's own allocations out of the figure.

#include "dev/html_pretty_print.h"

#include <QFile>
#include <QString>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace {

// A "Vm...:  1234 kB" line of /proc/self/status, in bytes; -1 when it cannot be read.
long long statusBytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t fieldLength = std::strlen(field);
    while (std::getline(status, line)) {
        if (line.compare(0, fieldLength, field) == 0 && line.size() > fieldLength && line[fieldLength] == ':') {
            return std::stoll(line.substr(fieldLength + 1)) * 1024;
        }
    }
    return -1;
}

bool resetPeak()
{
    std::ofstream clearRefs("/proc/self/clear_refs");
    clearRefs << "5";
    clearRefs.flush();
    return clearRefs.good();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PAGE.html\n", argv[0]);
        return 2;
    }
    QString markup;
    qsizetype inputBytes = 0;
    {
        QFile file(QString::fromLocal8Bit(argv[1]));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "html_pretty_print_peak_memory: cannot read %s\n", argv[1]);
            return 1;
        }
        const QByteArray bytes = file.readAll();
        inputBytes = bytes.size();
        markup = QString::fromUtf8(bytes);
    }

    const long long baseline = statusBytes("VmRSS");
    if (baseline < 0 || !resetPeak()) {
        std::fprintf(stderr, "html_pretty_print_peak_memory: /proc/self/status or clear_refs unavailable\n");
        return 1;
    }
    const QString listing = brindle::prettyPrintHtml(markup);
    const long long peak = statusBytes("VmHWM");
    std::printf("{\"input_bytes\": %lld, \"listing_chars\": %lld, \"peak_bytes\": %lld}\n",
                static_cast<long long>(inputBytes), static_cast<long long>(listing.size()), peak - baseline);
    return 0;
}

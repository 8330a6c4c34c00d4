#include "startup_timeline.h"

#include <QElapsedTimer>
#include <QList>
#include <QPair>
#include <cstdio>

namespace brindle::startup_timeline {
namespace {

struct Timeline {
    QElapsedTimer sinceMain;
    QList<QPair<double, const char*>> kept;
    bool printing = false;
};

Timeline& timeline()
{
    static Timeline instance;
    return instance;
}

void print(double milliseconds, const char* phase)
{
    std::printf("brindle: at %.1f %s\n", milliseconds, phase);
    std::fflush(stdout);
}

} // namespace

void begin() { timeline().sinceMain.start(); }

void mark(const char* phase)
{
    Timeline& t = timeline();
    if (!t.sinceMain.isValid()) {
        return;
    }
    const double milliseconds = double(t.sinceMain.nsecsElapsed()) / 1e6;
    if (t.printing) {
        print(milliseconds, phase);
    } else {
        t.kept.append({milliseconds, phase});
    }
}

void setPrinting(bool printing)
{
    Timeline& t = timeline();
    t.printing = printing;
    if (printing) {
        for (const auto& [milliseconds, phase] : t.kept) {
            print(milliseconds, phase);
        }
    }
    t.kept.clear();
}

} // namespace brindle::startup_timeline

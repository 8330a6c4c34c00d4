// Throughput of picking the best picture from a linked page's HTML: a generated gallery page
// with 10 000 img tags in the shapes real pages use (lazy sources, declared sizes, thumbnail
// classes, attributes in varying order and quoting). Throughput counts the page's UTF-8 bytes.
#include "browser/media/deep_link_pick.h"

#include <QString>
#include <QUrl>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int kImageTags = 10'000;

QString galleryPage()
{
    QString html = QStringLiteral("<!doctype html><html><head><title>Gallery</title>"
                                  "<link rel=stylesheet href=/site.css></head><body><div class=\"grid\">\n");
    for (int i = 0; i < kImageTags; ++i) {
        html += QStringLiteral("<figure class=\"card\"><a href=\"/photo/%1\">").arg(i);
        switch (i % 4) {
        case 0:
            html += QStringLiteral("<img src=\"/g%1/thumb-%2.jpg\" width=\"240\" height=\"160\" class=\"thumb lazy\" "
                                   "alt=\"Photo %2\" loading=\"lazy\">")
                        .arg(i % 97)
                        .arg(i);
            break;
        case 1:
            html += QStringLiteral("<img data-src='https://cdn.example.test/o%1/full-%2.jpg' src='/pixel.gif' "
                                   "imgx='%3' imgy='%4' imgsize='original'>")
                        .arg(i % 31)
                        .arg(i)
                        .arg(800 + i % 1200)
                        .arg(600 + i % 900);
            break;
        case 2:
            html += QStringLiteral("<IMG CLASS=Display-Main SRC=/photos/%1.webp WIDTH=%2 HEIGHT=%3>")
                        .arg(i)
                        .arg(1000 + i % 500)
                        .arg(700 + i % 300);
            break;
        default:
            html += QStringLiteral(
                        "<img\n  data-original=\"/lazy/%1.png\"\n  src=\"data:image/gif;base64,R0lGODlhAQABAAAAACw=\"\n"
                        "  style=\"aspect-ratio: 4 / 3\">")
                        .arg(i);
        }
        html += QStringLiteral("</a><figcaption>Picture number %1 of the gallery, taken on a long walk.</figcaption>"
                               "</figure>\n")
                    .arg(i);
    }
    html += QStringLiteral("</div></body></html>\n");
    return html;
}

double g_bytesPerSecond = 0;

void pickBestImage(benchmark::State& state)
{
    const QString html = galleryPage();
    const QUrl base(QStringLiteral("https://gallery.example.test/photo/123"));
    for (auto _ : state) {
        benchmark::DoNotOptimize(brindle::pickBestImageFromHtml(html, base));
    }
    state.SetBytesProcessed(state.iterations() * html.toUtf8().size());
}
BENCHMARK(pickBestImage)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Prints the usual table (without colour codes, so the headline line stays plain) and keeps the
// throughput for it.
class HeadlineReporter : public benchmark::ConsoleReporter {
public:
    HeadlineReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (const auto found = run.counters.find("bytes_per_second"); found != run.counters.end()) {
                g_bytesPerSecond = found->second.value;
            }
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    HeadlineReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::printf("bench: pick-best-image %.1f MB/s\n", g_bytesPerSecond / 1e6);
    return 0;
}

// In-process speed of the developer tools' markup code on the shared corpus pages:
//   PrettyPrint/<page>     prettyPrintHtml on the page, already decoded to a QString (the panel
//                          receives the page's markup as a string, so decoding is not its cost);
//   QuoteAwareScan/<page>  the least any quote-aware tag scan must do: one pass over the file's
//                          bytes that finds every tag end while skipping quoted `>`. It builds
//                          nothing, so it is the ceiling the printer is compared with;
//   HighlightLines/<page>  highlightHtmlLine over every line of the page's listing.
// Bytes per second count the page file's bytes. Usage:
//   html_pretty_print_bench --page NAME=FILE [--page NAME=FILE...] [Google Benchmark flags]

#include "dev/html_highlight.h"
#include "dev/html_pretty_print.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <malloc.h>
#include <string>
#include <vector>

namespace {

struct Page {
    std::string name;
    QByteArray bytes;
    QString markup;
};

// Counts tags the way any quote-aware scanner has to find them: outside a tag look for `<`,
// inside one look for `>` unless a quote is open.
std::size_t countTags(const char* data, std::size_t size)
{
    std::size_t tags = 0;
    bool inTag = false;
    char quote = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const char c = data[i];
        if (quote != 0) {
            if (c == quote) {
                quote = 0;
            }
        } else if (!inTag) {
            inTag = c == '<';
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            inTag = false;
            ++tags;
        }
    }
    return tags;
}

void prettyPrint(benchmark::State& state, const Page* page)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(brindle::prettyPrintHtml(page->markup));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * page->bytes.size());
}

void quoteAwareScan(benchmark::State& state, const Page* page)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(countTags(page->bytes.constData(), static_cast<std::size_t>(page->bytes.size())));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * page->bytes.size());
}

void highlightLines(benchmark::State& state, const QStringList* lines)
{
    const brindle::HtmlHighlightPalette& palette = brindle::HtmlHighlightPalette::dark();
    for (auto _ : state) {
        for (const QString& line : *lines) {
            benchmark::DoNotOptimize(brindle::highlightHtmlLine(line, palette));
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * lines->size());
}

bool loadPage(const std::string& entry, Page& page)
{
    const std::size_t equals = entry.find('=');
    if (equals == std::string::npos || equals == 0) {
        return false;
    }
    page.name = entry.substr(0, equals);
    QFile file(QString::fromStdString(entry.substr(equals + 1)));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "html_pretty_print_bench: cannot read %s\n", entry.c_str() + equals + 1);
        return false;
    }
    page.bytes = file.readAll();
    page.markup = QString::fromUtf8(page.bytes);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // glibc raises its mmap threshold after a large block is freed, so in a loop a listing that
    // fits under the raised threshold lands in heap pages that are already resident, while a
    // larger one gets fresh pages every time. Pinning the threshold at glibc's default gives
    // every page size the fresh-memory cost a single call in the browser pays, so times of
    // different sizes stay comparable.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);

    std::vector<Page> pages;
    std::vector<char*> passOn = {argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--page" && i + 1 < argc) {
            if (!loadPage(argv[++i], pages.emplace_back())) {
                std::fprintf(stderr, "usage: %s --page NAME=FILE... [benchmark flags]\n", argv[0]);
                return 2;
            }
        } else {
            passOn.push_back(argv[i]);
        }
    }
    if (pages.empty()) {
        std::fprintf(stderr, "usage: %s --page NAME=FILE... [benchmark flags]\n", argv[0]);
        return 2;
    }

    std::vector<QStringList> listings;
    listings.reserve(pages.size());
    for (const Page& page : pages) {
        listings.push_back(brindle::prettyPrintHtml(page.markup).split(u'\n'));
        benchmark::RegisterBenchmark(("PrettyPrint/" + page.name).c_str(), prettyPrint, &page)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("QuoteAwareScan/" + page.name).c_str(), quoteAwareScan, &page)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("HighlightLines/" + page.name).c_str(), highlightLines, &listings.back())
            ->Unit(benchmark::kMillisecond);
    }

    int passOnCount = static_cast<int>(passOn.size());
    benchmark::Initialize(&passOnCount, passOn.data());
    if (benchmark::ReportUnrecognizedArguments(passOnCount, passOn.data())) {
        return 2;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

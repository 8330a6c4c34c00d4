// Filter lists (EasyList + EasyPrivacy class) through the compiled engine: compile time, cache
// size and load time, memory of the compiled form, and the per-request verdict as the request
// interceptor would ask for it. Anchor: 4 us per request (median), the leading blocker's engine
// on the same two lists.
//
// Each request is timed over kRepeats back-to-back verdicts so the clock's own cost disappears;
// the median and the 99th percentile are over the requests of the corpus.
//
// usage: filter_list_bench REQUESTS.jsonl LIST...   (requests from gen_urls.mjs --list LIST...)
#include "browser/filters/compiled_filters.h"

#include <QByteArray>
#include <QUrl>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kRepeats = 16;
constexpr int kCompileRuns = 5;
constexpr int kLoadRuns = 20;
constexpr double kAnchorMedianMicros = 4.0;

using Clock = std::chrono::steady_clock;

struct Request {
    std::string url;
    std::string pageUrl;
    brindle::FilterResourceType type;
};

std::string readFile(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<Request> readRequests(const char* path)
{
    std::vector<Request> requests;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) {
            continue;
        }
        const auto record = nlohmann::json::parse(line);
        const auto type = brindle::filterResourceTypeFromName(record.at("type").get<std::string>());
        // A top-level load is its own first party; the corpus names its page as its source.
        std::string page =
            type == brindle::FilterResourceType::Document ? std::string() : record.at("sourceUrl").get<std::string>();
        requests.push_back({record.at("url").get<std::string>(), std::move(page), type});
    }
    return requests;
}

double millisSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

template <typename Run> double medianMillis(int runs, Run run)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        run();
        times.push_back(millisSince(start));
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

struct Percentiles {
    double median;
    double p99;
};

template <typename Verdict>
Percentiles timePerRequest(const std::vector<Request>& requests, Verdict verdict, int& blocked)
{
    std::vector<double> micros(requests.size());
    blocked = 0;
    for (std::size_t i = 0; i < requests.size(); ++i) {
        bool isBlocked = false;
        const auto start = Clock::now();
        for (int r = 0; r < kRepeats; ++r) {
            isBlocked = verdict(requests[i]);
            asm volatile("" : : "g"(isBlocked) : "memory"); // keeps every call
        }
        micros[i] = std::chrono::duration<double, std::micro>(Clock::now() - start).count() / kRepeats;
        blocked += isBlocked;
    }
    std::sort(micros.begin(), micros.end());
    const auto at = [&](double q) { return micros[std::size_t(q * double(micros.size() - 1))]; };
    return {at(0.5), at(0.99)};
}

void printTime(const char* name, double micros)
{
    std::printf("bench: %s %.3f us %.1fx ubo-engine-median\n", name, micros, kAnchorMedianMicros / micros);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s REQUESTS.jsonl LIST...\n", argv[0]);
        return 2;
    }
    std::vector<std::string> texts;
    for (int i = 2; i < argc; ++i) {
        texts.push_back(readFile(argv[i]));
    }
    const std::vector<std::string_view> lists(texts.begin(), texts.end());
    const std::vector<Request> requests = readRequests(argv[1]);
    if (requests.empty()) {
        std::fprintf(stderr, "no requests in %s\n", argv[1]);
        return 1;
    }

    const double compileMillis = medianMillis(kCompileRuns, [&] { brindle::FilterEngine::compile(lists); });
    const brindle::CompiledFilters filters = brindle::FilterEngine::compile(lists);
    const std::vector<std::byte> cache = filters.toBytes();
    const double loadMillis = medianMillis(kLoadRuns, [&] {
        if (!brindle::CompiledFilters::fromBytes(cache)) {
            std::fprintf(stderr, "the cache was refused\n");
            std::exit(1);
        }
    });
    const auto& stats = filters.stats();
    std::printf("rules: network %d, cosmetic %d, skipped %d, badfiltered %d; requests %zu\n", stats.networkRules,
                stats.cosmeticRules, stats.skipped, stats.badfiltered, requests.size());

    const auto engine = [&](const Request& r) { return filters.match({r.url, r.pageUrl, r.type}).blocked(); };
    // The web engine hands the interceptor parsed addresses: for context, the same with their
    // encoded text taken from a QUrl, as the interceptor will have to.
    std::vector<std::pair<QUrl, QUrl>> parsed;
    for (const Request& r : requests) {
        parsed.emplace_back(QUrl(QString::fromStdString(r.url)), QUrl(QString::fromStdString(r.pageUrl)));
    }
    const auto withQUrl = [&](const Request& r) {
        const auto& [url, page] = parsed[std::size_t(&r - requests.data())];
        const QByteArray encodedUrl = url.toEncoded();
        const QByteArray encodedPage = page.toEncoded();
        return filters
            .match({std::string_view(encodedUrl.data(), std::size_t(encodedUrl.size())),
                    std::string_view(encodedPage.data(), std::size_t(encodedPage.size())), r.type})
            .blocked();
    };
    int blocked = 0;
    int blockedViaQUrl = 0;
    timePerRequest(requests, engine, blocked); // warm-up
    const Percentiles match = timePerRequest(requests, engine, blocked);
    const Percentiles viaQUrl = timePerRequest(requests, withQUrl, blockedViaQUrl);
    std::printf("blocked %d of %zu (%.1f %%); through QUrl::toEncoded %d\n", blocked, requests.size(),
                100.0 * blocked / double(requests.size()), blockedViaQUrl);
    std::printf("through QUrl::toEncoded: median %.3f us, p99 %.3f us\n", viaQUrl.median, viaQUrl.p99);

    printTime("filter-match-median", match.median);
    printTime("filter-match-p99", match.p99);
    printTime("filter-match-with-qurl-median", viaQUrl.median);
    std::printf("bench: filter-compile %.1f ms\n", compileMillis);
    std::printf("bench: filter-cache-load %.2f ms\n", loadMillis);
    std::printf("bench: filter-cache-size %.2f MB\n", double(cache.size()) / 1e6);
    std::printf("bench: filter-memory %.2f MB\n", double(filters.memoryUsage()) / 1e6);
    return 0;
}

// Per-request cost of the ad-block request check, as the request interceptor pays it: the host
// taken from the request's address and tested against the blocked hosts. Anchor: the same
// rules run as a naive loop of one regular expression per rule over the address text, as an
// engine that takes the rules literally would.
//
// Each request is timed over kRepeats back-to-back checks so the clock's own cost (about 20 ns)
// disappears; the median and the 99th percentile are over the requests of the corpus.
//
// usage: adblock_bench REQUESTS.jsonl [LABEL]   (one {"url": ...} object per line, gen_urls.mjs)
//        adblock_bench --filter-list              (the blocked hosts as ||host^ lines, so that
//                                                  gen_urls.mjs --list puts them in a corpus)
#include "browser/ad_block.h"

#include <QList>
#include <QRegularExpression>
#include <QUrl>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

constexpr int kRepeats = 16;

using Clock = std::chrono::steady_clock;

struct Percentiles {
    double median;
    double p99;
};

Percentiles percentiles(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    const auto at = [&](double q) { return samples[size_t(q * double(samples.size() - 1))]; };
    return {at(0.5), at(0.99)};
}

// Calls check(i) for every request, kRepeats times in a row, and gives the time per call.
template <typename Check> std::vector<double> timePerRequest(size_t count, int repeats, Check check, int& hits)
{
    std::vector<double> micros(count);
    hits = 0;
    for (size_t i = 0; i < count; ++i) {
        volatile bool blocked = false; // keeps every call
        const auto start = Clock::now();
        for (int r = 0; r < repeats; ++r) {
            blocked = check(i);
        }
        const auto elapsed = Clock::now() - start;
        micros[i] = std::chrono::duration<double, std::micro>(elapsed).count() / repeats;
        hits += blocked;
    }
    return micros;
}

QStringList readUrls(const char* path)
{
    QStringList urls;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty()) {
            urls.append(QString::fromStdString(nlohmann::json::parse(line).at("url").get<std::string>()));
        }
    }
    return urls;
}

void print(const std::string& name, double value, double anchor)
{
    std::printf("bench: %s %.3f us %.1fx regex-loop\n", name.c_str(), value, anchor / value);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s REQUESTS.jsonl [LABEL] | --filter-list\n", argv[0]);
        return 2;
    }
    if (std::string(argv[1]) == "--filter-list") {
        for (const QString& host : brindle::AdBlock::blockedHosts()) {
            std::printf("||%s^\n", qPrintable(host));
        }
        return 0;
    }
    const std::string label = argc > 2 ? std::string("-") + argv[2] : std::string();
    const QStringList urls = readUrls(argv[1]);
    if (urls.isEmpty()) {
        std::fprintf(stderr, "no requests in %s\n", argv[1]);
        return 1;
    }
    // The interceptor is handed the request's address already parsed.
    QList<QUrl> parsed;
    parsed.reserve(urls.size());
    for (const QString& url : urls) {
        parsed.append(QUrl(url));
    }
    QList<QRegularExpression> ruleLoop;
    for (const auto& rule : brindle::AdBlock::contentBlockers()) {
        ruleLoop.append(QRegularExpression(rule.urlFilter, QRegularExpression::CaseInsensitiveOption));
        ruleLoop.last().optimize();
    }

    const auto hostSet = [&](size_t i) { return brindle::AdBlock::isBlockedHost(parsed[int(i)].host()); };
    const auto fromText = [&](size_t i) { return brindle::AdBlock::isBlockedHost(QUrl(urls[int(i)]).host()); };
    const auto regexLoop = [&](size_t i) {
        return std::any_of(ruleLoop.begin(), ruleLoop.end(),
                           [&](const QRegularExpression& rule) { return rule.match(urls[int(i)]).hasMatch(); });
    };

    const size_t count = size_t(urls.size());
    int hits = 0, textHits = 0, regexHits = 0;
    timePerRequest(count, 2, hostSet, hits); // warm-up
    const Percentiles ours = percentiles(timePerRequest(count, kRepeats, hostSet, hits));
    const Percentiles withParse = percentiles(timePerRequest(count, kRepeats, fromText, textHits));
    const Percentiles regex = percentiles(timePerRequest(count, 1, regexLoop, regexHits));

    std::printf("requests %zu; blocked: host set %d, regex loop %d\n", count, hits, regexHits);
    std::printf("regex loop: median %.3f us, p99 %.3f us\n", regex.median, regex.p99);
    print("adblock-match-median" + label, ours.median, regex.median);
    print("adblock-match-p99" + label, ours.p99, regex.p99);
    // For context: the same with the address text parsed into a QUrl first, which the web
    // engine does before the interceptor is called.
    print("adblock-match-with-qurl-parse-median" + label, withParse.median, regex.median);
    return 0;
}

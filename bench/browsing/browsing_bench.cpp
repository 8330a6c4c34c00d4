// Hot paths of typing into the address field and of recording a visit:
//  - resolveNavigationInput, per call, over a mix of addresses and searches;
//  - the history suggestion over a full 500-entry history, per keystroke;
//  - BrowsingTables::profile().addHistory on a full 500-row table (delete, insert and trim in one transaction), per
//  visit.
// Each prints a "bench:" line; the anchor of the first two is a plain QString::contains scan of the
// same data, the cost floor of any substring search over it.
#include "core/browsing_tables.h"
#include "core/local_db.h"
#include "core/navigation_input.h"
#include "core/paths.h"
#include "providers/history_controller.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

using namespace brindle;

namespace {

const QString kTemplate = QStringLiteral("https://duckduckgo.com/?q={query}");

const QStringList& typedInputs()
{
    static const QStringList inputs = {
        QStringLiteral("example.com"),         QStringLiteral("news.ycombinator.com/item?id=1"),
        QStringLiteral("how to cook rice"),    QStringLiteral("localhost:8080/app"),
        QStringLiteral("https://a.example/x"), QStringLiteral("  fish & chips  "),
        QStringLiteral("192.168.1.1"),         QString::fromUtf8("bücher kaufen"),
    };
    return inputs;
}

QList<HistoryItem> fullHistory()
{
    QList<HistoryItem> history;
    for (int i = 0; i < LocalDb::kHistoryLimit; ++i) {
        history.append({i, QStringLiteral("https://site%1.example.org/articles/%2").arg(i % 37).arg(i),
                        QStringLiteral("Article number %1 about things").arg(i), i});
    }
    return history;
}

void BM_ResolveNavigationInput(benchmark::State& state)
{
    const QStringList& inputs = typedInputs();
    qsizetype i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(resolveNavigationInput(inputs[i++ % inputs.size()], kTemplate));
    }
}
BENCHMARK(BM_ResolveNavigationInput);

void BM_HistorySuggestions(benchmark::State& state)
{
    const QList<HistoryItem> history = fullHistory();
    for (auto _ : state) {
        // A query that matches late and rarely, so the whole list is walked.
        benchmark::DoNotOptimize(historySuggestionsFor(history, QStringLiteral("number 49"), true));
    }
}
BENCHMARK(BM_HistorySuggestions);

void BM_PlainScanAnchor(benchmark::State& state)
{
    const QList<HistoryItem> history = fullHistory();
    for (auto _ : state) {
        int hits = 0;
        for (const HistoryItem& item : history) {
            hits += item.url.contains(QLatin1String("number 49")) || item.title.contains(QLatin1String("number 49"));
        }
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_PlainScanAnchor);

void BM_AddHistoryOnAFullTable(benchmark::State& state)
{
    QTemporaryDir profile;
    Paths::setProfile(profile.path());
    LocalDb::init();
    for (int i = 0; i < LocalDb::kHistoryLimit; ++i) {
        BrowsingTables::profile().addHistory(QStringLiteral("https://seed%1.example/").arg(i), QStringLiteral("Seed"));
    }
    int visit = 0;
    for (auto _ : state) {
        BrowsingTables::profile().addHistory(QStringLiteral("https://visit%1.example/").arg(visit++ % 2000),
                                             QStringLiteral("Visit"));
    }
    LocalDb::close();
    Paths::setProfile({});
}
BENCHMARK(BM_AddHistoryOnAFullTable)->Unit(benchmark::kMicrosecond);

// Collects per-iteration times so the summary lines can be printed after the run.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            m_nanos[run.benchmark_name()] =
                run.GetAdjustedRealTime() * (run.time_unit == benchmark::kMicrosecond ? 1000.0 : 1.0);
        }
    }

    double nanos(const std::string& name) const { return m_nanos.at(name); }

private:
    std::map<std::string, double> m_nanos;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double resolve = reporter.nanos("BM_ResolveNavigationInput");
    const double suggest = reporter.nanos("BM_HistorySuggestions");
    const double scan = reporter.nanos("BM_PlainScanAnchor");
    const double add = reporter.nanos("BM_AddHistoryOnAFullTable");
    std::printf("bench: resolve-navigation-input %.0f ns\n", resolve);
    std::printf("bench: history-suggestions-500 %.0f ns %.2fx plain-contains-scan\n", suggest, suggest / scan);
    std::printf("bench: add-history-500-rows %.1f us\n", add / 1000.0);
    benchmark::Shutdown();
    return 0;
}

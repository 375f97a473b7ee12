#include <regex>

#include "benchmarks/Ratio.h"
#include "platform/RunState.h"

namespace vosk::bench {
namespace {

constexpr int kRounds = 5;
constexpr int kSamples = 5;
constexpr double kRoundSeconds = 0.1;

class Stopwatch : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        const Run& run = runs.front();
        if (run.error_occurred) throw std::runtime_error(run.error_message);
        seconds = run.cpu_accumulated_time / static_cast<double>(run.iterations);
    }

    double seconds = 0;
};

double SecondsPerIteration(const Workload& workload) {
    const auto run = [&](benchmark::State& state) {
        workload(state);
        ResetRunState();
    };
    benchmark::ClearRegisteredBenchmarks();
    benchmark::RegisterBenchmark("workload", run)->MinTime(kRoundSeconds)->MeasureProcessCPUTime();
    Stopwatch stopwatch;
    benchmark::RunSpecifiedBenchmarks(&stopwatch);
    return stopwatch.seconds;
}

/// The two sides take turns and each keeps its best round, which is the one least disturbed.
void Report(const Ratio& ratio) {
    double measured = INFINITY, baseline = INFINITY;
    for (int round = 0; round < kRounds; ++round) {
        measured = std::min(measured, SecondsPerIteration(ratio.measured));
        baseline = std::min(baseline, SecondsPerIteration(ratio.baseline));
    }
    const double value = measured / baseline;
    const auto [bound, atMost] = ratio.target;
    const bool met = atMost ? value <= bound : value >= bound;
    fmt::print("{:9.3f}  target {} {:<6} {:6}  {} ({:.3f} us / {:.3f} us)\n", value, atMost ? "<=" : ">=", bound,
               met ? "met" : "MISSED", ratio.description, measured * 1e6, baseline * 1e6);
    std::fflush(stdout);
}

void Report(const Timing& timing) {
    std::vector<Timing::Sample> samples;
    for (int sample = 0; sample < kSamples; ++sample) samples.push_back(timing.measure());
    std::ranges::sort(samples, {}, &Timing::Sample::seconds);
    const Timing::Sample& best = samples.front();
    fmt::print("{:9.1f}  ms, median {:.1f} ms of {}, processor {:.1f} ms  {}\n", best.seconds * 1e3,
               samples[samples.size() / 2].seconds * 1e3, samples.size(), best.processorSeconds * 1e3,
               timing.description);
    std::fflush(stdout);
}

}  // namespace

Timing::Timing(std::string description, std::function<Sample()> measure)
    : description(std::move(description)), measure(std::move(measure)) {
    All().push_back(this);
}

std::vector<const Timing*>& Timing::All() {
    static std::vector<const Timing*> all;
    return all;
}

Ratio::Ratio(std::string description, Workload measured, Workload baseline, Target target)
    : description(std::move(description)),
      measured(std::move(measured)),
      baseline(std::move(baseline)),
      target(target) {
    All().push_back(this);
}

std::vector<const Ratio*>& Ratio::All() {
    static std::vector<const Ratio*> all;
    return all;
}

}  // namespace vosk::bench

int main(int argc, char** argv) {
    using namespace vosk::bench;
    // Each side of a ratio runs under one inner name, so a filter picks ratios by their description instead.
    constexpr std::string_view kFilter = "--benchmark_filter=";
    std::string pattern;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.starts_with(kFilter)) {
            pattern = argument.substr(kFilter.size());
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    benchmark::Initialize(&argc, argv);
    if (argc > 1) pattern = argv[1];
    const std::regex chosen(pattern, std::regex::icase);
    for (const Ratio* ratio : Ratio::All())
        if (std::regex_search(ratio->description, chosen)) Report(*ratio);
    for (const Timing* timing : Timing::All())
        if (std::regex_search(timing->description, chosen)) Report(*timing);
}

/*
 * Runs the registered benchmarks and prints their figures. Ratio, Growth, Timing and Soak objects
 * add themselves to lists as they are constructed, and main walks those lists, picking entries by
 * description. Ratios and growth tables go through Measure, which hands one workload at a time to
 * the benchmark library and reads the result back through a Stopwatch; timings and soaks do their
 * own measuring. Run state is reset between workloads so that one does not leak into the next.
 */
#include <regex>

#include "benchmarks/Ratio.h"
#include "platform/RunState.h"

namespace vosk::bench {
namespace {

// Rounds for each row of a growth table; ratios have their own count below.
constexpr int kRounds = 5;
constexpr int kSamples = 5;
constexpr double kRoundSeconds = 0.1;
/// The counted rounds of each side of a ratio. A round of a frame under a microsecond is disturbed by a tenth or more
/// as often as not on a shared machine, so a side keeps its best of many.
constexpr int kRatioRounds = 12;

// Takes the library's results into fields instead of printing them, so the Report functions can
// compare runs and lay out their own lines.
class Stopwatch : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        // Measure registers a single workload, so the first run is the one it asked for.
        const Run& run = runs.front();
        // A workload that called SkipWithError ends up here, so its meaningless time never enters
        // a figure.
        if (run.error_occurred) throw std::runtime_error(run.error_message);
        iterations = run.iterations;
        const auto count = static_cast<double>(run.iterations);
        // The library hands over totals for the whole run: 0.1 s over 50 iterations becomes 0.002
        // s each. manualTime must be set before the run, as it picks which total is read.
        seconds = (manualTime ? run.real_accumulated_time : run.cpu_accumulated_time) / count;
        const auto counter = [&](const char* name) {
            const auto found = run.counters.find(name);
            return found == run.counters.end() ? 0.0 : found->second.value;
        };
        // The actor count is taken as it stands, while the widget time is a total and is divided
        // by the iterations. A workload that sets neither counter gets 0 for both.
        actors = counter("actors");
        widgetSeconds = counter("widgets") / count;
    }

    bool manualTime = false;
    int64_t iterations = 0;
    double seconds = 0, actors = 0, widgetSeconds = 0;
};

// Which time counts: the processor time of all the process's threads, that of the thread running
// the workload, or the time the workload reports itself.
enum class Clocks { kProcess, kMainThread, kManual };

/// A workload that times itself keeps what it has set up from one round to the next. Without a number of iterations,
/// the workload runs as many as fill a round, which takes a few tries, each set up afresh.
Stopwatch Measure(const Workload& workload, Clocks clocks = Clocks::kProcess, int64_t iterations = 0) {
    const auto run = [&](benchmark::State& state) {
        workload(state);
        // Runs after the workload has returned, when its local scene and engine are already gone.
        // Self-timed workloads are left alone here, and Report resets after their last round.
        if (clocks != Clocks::kManual) ResetRunState();
    };
    // Drops the workload of the previous call, which would otherwise run again with references to
    // arguments that no longer exist.
    benchmark::ClearRegisteredBenchmarks();
    benchmark::internal::Benchmark* registered = benchmark::RegisterBenchmark("workload", run);
    if (iterations > 0) {
        registered->Iterations(iterations);
    } else {
        registered->MinTime(kRoundSeconds);
    }
    // kMainThread sets neither option and so gets the library's default, the processor time of the
    // calling thread.
    if (clocks == Clocks::kProcess) registered->MeasureProcessCPUTime();
    if (clocks == Clocks::kManual) registered->UseManualTime();
    Stopwatch stopwatch;
    stopwatch.manualTime = clocks == Clocks::kManual;
    benchmark::RunSpecifiedBenchmarks(&stopwatch);
    return stopwatch;
}

// Measures every row, keeps the fastest round of each, prints the table and then evaluates the
// checks on those best figures.
void Report(const Growth& growth) {
    fmt::print("{}\n{:>44}  {:>9}  {:>7}  {:>9}  {:>8}\n", growth.description, "", "ms/frame", "actors", "us/actor",
               "widgets");
    std::fflush(stdout);
    // Indexed like growth.rows, which the checks rely on too. The infinite start lets the first
    // round replace it.
    std::vector<Growth::Figures> best(growth.rows.size(), {INFINITY, 0, 0});
    const auto measure = [&](size_t row) {
        const Growth::Row& line = growth.rows[row];
        const Stopwatch taken = Measure(line.frame, line.manualTime ? Clocks::kManual : Clocks::kMainThread);
        if (taken.seconds < best[row].seconds) {
            // All three figures come from the same round, so the widgets' share fits the frame
            // time beside it. A count given by the row wins over the workload's counter.
            best[row] = {taken.seconds, line.actors ? line.actors : taken.actors, taken.widgetSeconds};
        }
    };
    // Going through all rows in each round spreads a passing disturbance over the table instead of
    // putting it on one row.
    for (int round = 0; round < kRounds; ++round) {
        for (size_t row = 0; row < growth.rows.size(); ++row) {
            if (!growth.rows[row].manualTime) measure(row);
        }
    }
    for (size_t row = 0; row < growth.rows.size(); ++row) {
        // Self-timed rows take their rounds back to back, because the reset that another row
        // brings would clear the setup they keep. finish must come before the reset, while that
        // setup still exists.
        if (!growth.rows[row].manualTime) continue;
        for (int round = 0; round < kRounds; ++round) measure(row);
        if (growth.rows[row].finish) growth.rows[row].finish();
        ResetRunState();
    }
    for (size_t row = 0; row < growth.rows.size(); ++row) {
        const Growth::Figures& figures = best[row];
        // With no actors the divisor is 1, so a 2 ms frame shows 2000.00 us rather than a division
        // by zero.
        fmt::print("{:>44}  {:9.3f}  {:7.0f}  {:9.2f}  {:7.1f}%\n", growth.rows[row].name, figures.seconds * 1e3,
                   figures.actors, figures.seconds * 1e6 / std::max(figures.actors, 1.0),
                   100 * figures.widgetSeconds / figures.seconds);
    }
    for (const Growth::Check& check : growth.checks) {
        const double value = check.value(best);
        const auto [bound, atMost] = check.target;
        const bool met = atMost ? value <= bound : value >= bound;
        fmt::print("{:9.3f}  target {} {:<6} {:6}  {}\n", value, atMost ? "<=" : ">=", bound, met ? "met" : "MISSED",
                   check.description);
    }
    std::fflush(stdout);
}

/// A first round of each side, not counted, finds how many iterations fill a round, while the processor and the caches
/// warm up. The counted rounds then run that many, set up once each. The sides take turns, each going first in every
/// other round, and each keeps its best round, the one least disturbed.
void Report(const Ratio& ratio) {
    const int64_t measuredIterations = Measure(ratio.measured).iterations;
    const int64_t baselineIterations = Measure(ratio.baseline).iterations;
    double measured = INFINITY, baseline = INFINITY;
    for (int round = 0; round < kRatioRounds; ++round) {
        const auto take = [](const Workload& workload, int64_t iterations, double& best) {
            best = std::min(best, Measure(workload, Clocks::kProcess, iterations).seconds);
        };
        if (round % 2 == 0) {
            take(ratio.measured, measuredIterations, measured);
            take(ratio.baseline, baselineIterations, baseline);
        } else {
            take(ratio.baseline, baselineIterations, baseline);
            take(ratio.measured, measuredIterations, measured);
        }
    }
    // Both are best times per iteration: 210 us over 200 us gives 1.05, which meets a target of at
    // most 1.1, while 230 us gives 1.15 and misses it.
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
    // Fastest first: of the 5 samples, index 0 is the best and index 2 the median. The processor
    // time printed is that of the best sample, not a minimum of its own.
    std::ranges::sort(samples, {}, &Timing::Sample::seconds);
    const Timing::Sample& best = samples.front();
    fmt::print("{:9.1f}  ms, median {:.1f} ms of {}, processor {:.1f} ms  {}\n", best.seconds * 1e3,
               samples[samples.size() / 2].seconds * 1e3, samples.size(), best.processorSeconds * 1e3,
               timing.description);
    std::fflush(stdout);
}

constexpr std::string_view kUsage = R"(Usage: vosk-bench [PATTERN] [--soak] [benchmark library options]

  PATTERN    a regular expression, matched without regard to case, that picks the ratios, growth tables and
             timings (or, with --soak, the soaks) whose description it finds; all of them when left out.
             --benchmark_filter=PATTERN says the same.
  --soak     runs only the long soaks, each printing its own figures, and exits with 1 when one missed its aim.

Without --soak it prints, a line each and in this order:
  each ratio:    the ratio, its target, "met" or "MISSED", its description, and the time of each side in us;
  each growth:   its description, a row for each load (ms a frame, actors, us an actor, the widgets' share of the
                 frame), then each check beside its target;
  each timing:   the best of 5 samples in ms, their median and the processor time, and its description.
Figures are only printed; the exit status is 0 however they fall.

The benchmark library's own options follow; its --benchmark_filter is the PATTERN above.

)";

bool IsHelp(std::string_view argument) { return argument == "--help" || argument == "-help" || argument == "-h"; }

}  // namespace

Timing::Timing(std::string description, std::function<Sample()> measure)
    : description(std::move(description)), measure(std::move(measure)) {
    All().push_back(this);
}

std::vector<const Timing*>& Timing::All() {
    // A local static is built on first use, so benchmarks that are globals in other source files
    // can register before main, whatever order those files are initialized in. The list holds bare
    // pointers, so a registered object has to live until the reports are done.
    static std::vector<const Timing*> all;
    return all;
}

Soak::Soak(std::string description, std::function<bool()> run)
    : description(std::move(description)), run(std::move(run)) {
    All().push_back(this);
}

std::vector<const Soak*>& Soak::All() {
    static std::vector<const Soak*> all;
    return all;
}

Growth::Growth(std::string description, std::vector<Row> rows, std::vector<Check> checks)
    : description(std::move(description)), rows(std::move(rows)), checks(std::move(checks)) {
    All().push_back(this);
}

std::vector<const Growth*>& Growth::All() {
    static std::vector<const Growth*> all;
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
    bool soaks = false;
    // Arguments meant for the library are moved down in place: from "--soak mail", "mail" lands in
    // argv[1] and argc becomes 2. The write index never passes the read index, so no unread
    // argument is lost.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (IsHelp(argument)) {
            fmt::print("{}", kUsage);
            std::fflush(stdout);
            // The library prints its own options and exits.
            char help[] = "--help";
            char* helpArguments[] = {argv[0], help, nullptr};
            int helpCount = 2;
            benchmark::Initialize(&helpCount, helpArguments);
            return 0;
        }
        if (argument == "--soak") {
            soaks = true;
        } else if (argument.starts_with(kFilter)) {
            pattern = argument.substr(kFilter.size());
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the options it knows, so what remains first is the plain pattern. It
    // wins over one given as a filter option.
    if (argc > 1) pattern = argv[1];
    // Searched for anywhere in a description, so "mail" also finds "a scrolling mail box".
    const std::regex chosen(pattern, std::regex::icase);
    if (soaks) {
        bool met = true;
        for (const Soak* soak : Soak::All()) {
            if (!std::regex_search(soak->description, chosen)) continue;
            fmt::print("{}\n", soak->description);
            std::fflush(stdout);
            // The non-short-circuit form keeps the later soaks running after one has missed.
            met &= soak->run();
            vosk::ResetRunState();
        }
        return met ? 0 : 1;
    }
    for (const Ratio* ratio : Ratio::All())
        if (std::regex_search(ratio->description, chosen)) Report(*ratio);
    for (const Growth* growth : Growth::All())
        if (std::regex_search(growth->description, chosen)) Report(*growth);
    for (const Timing* timing : Timing::All())
        if (std::regex_search(timing->description, chosen)) Report(*timing);
}

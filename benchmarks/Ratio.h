#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

namespace vosk::bench {

/// Sets up, then does the work in `for (auto _ : state)`. The run state is reset after each call.
using Workload = std::function<void(benchmark::State&)>;

struct Target {
    double bound;
    bool atMost;
};

constexpr Target AtMost(double bound) { return {bound, true}; }
constexpr Target AtLeast(double bound) { return {bound, false}; }

/// A goal for the time of `measured` divided by the time of `baseline`, which holds on any machine.
/// Declare one at namespace scope and `./bench` reports it:
///
///     const Ratio kLookup("Look-up in 10,000 rows / in 100", With(LookUp, 10'000), With(LookUp, 100), AtMost(2));
struct Ratio {
    Ratio(std::string description, Workload measured, Workload baseline, Target target);

    static std::vector<const Ratio*>& All();

    std::string description;
    Workload measured, baseline;
    Target target;
};

/// A time of this machine's, for what has no baseline to divide by. `measure` takes one sample; `./bench` reports the
/// best and the median of a few, and the processor time of the best.
struct Timing {
    struct Sample {
        double seconds;
        double processorSeconds;
    };

    Timing(std::string description, std::function<Sample()> measure);

    static std::vector<const Timing*>& All();

    std::string description;
    std::function<Sample()> measure;
};

/// Frames of one scene at several sizes, as the main thread's time a frame and per actor, each row the best of a few
/// rounds, with targets on the table's figures. A row's workload runs one frame an iteration; it may time the frame
/// itself (`manualTime`), and report the counters "actors" (those it is about, when `actors` is 0) and "widgets" (the
/// seconds of its widget collection, summed over the iterations). A row that times itself runs its rounds after the
/// others, one after another, and keeps what it sets up, the run state too, until `finish`.
struct Growth {
    struct Row {
        std::string name;
        Workload frame;
        int actors = 0;
        bool manualTime = false;
        std::function<void()> finish = {};
    };
    struct Figures {
        double seconds;
        double actors;
        double widgetSeconds;
    };
    struct Check {
        std::string description;
        std::function<double(const std::vector<Figures>&)> value;
        Target target;
    };

    Growth(std::string description, std::vector<Row> rows, std::vector<Check> checks);

    static std::vector<const Growth*>& All();

    std::string description;
    std::vector<Row> rows;
    std::vector<Check> checks;
};

/// A long run that checks what grows over it; `./bench --soak` runs these, and nothing else, one after another.
/// `run` prints its readings and returns whether its target was met.
struct Soak {
    Soak(std::string description, std::function<bool()> run);

    static std::vector<const Soak*>& All();

    std::string description;
    std::function<bool()> run;
};

/// The workload `function(state, arguments...)`.
template <class Function, class... Arguments>
Workload With(Function function, Arguments... arguments) {
    return [=](benchmark::State& state) { function(state, arguments...); };
}

}  // namespace vosk::bench

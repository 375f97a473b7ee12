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

/// The workload `function(state, arguments...)`.
template <class Function, class... Arguments>
Workload With(Function function, Arguments... arguments) {
    return [=](benchmark::State& state) { function(state, arguments...); };
}

}  // namespace vosk::bench

// What reading a scenario file costs per control: the text of one form with N controls, one a
// line as a person writes them, parsed and checked (nothing is built or played). The cost per
// control should not grow with N: every value's line is found without rescanning the text.

#include <benchmark/benchmark.h>

#include <string>

#include "tools/replay/Scenario.h"

namespace belvo::replay {
namespace {

std::string ScenarioText(int controls) {
    std::string text =
        "{\"forms\": [{\"name\": \"Form1\", \"Width\": 6120, \"Height\": 4405,\n"
        " \"controls\": [\n";
    for (int i = 0; i < controls; ++i) {
        const std::string at = std::to_string(i % 6000);
        text += std::string(i == 0 ? "" : ",\n") +
                "  {\"type\": \"Label\", \"name\": \"lblItem\", \"index\": " + std::to_string(i) +
                ", \"Left\": " + at + ", \"Top\": " + at +
                ", \"Width\": 300, \"Height\": 200, \"Caption\": \"Item\"}";
    }
    return text + "\n]}],\n\"steps\": [{\"get\": \"Form1.Width\"}]}\n";
}

void ReadScenario(benchmark::State& state) {
    const int controls = static_cast<int>(state.range(0));
    const std::string text = ScenarioText(controls);
    for (auto _ : state) {
        std::string error;
        auto scenario = ParseScenario(text, "bench.json", error);
        if (!scenario) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(scenario);
    }
    state.counters["per_control"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * controls,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(ReadScenario)->Arg(1000)->Arg(8000)->Arg(32767)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace belvo::replay

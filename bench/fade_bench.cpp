// Throughput of the two- and four-color fades against a baseline that only
// writes the same number of output bytes (an allocation plus a memcpy of a
// prepared result). Run: build/bench/fade_bench
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "fade/fade_multi.h"
#include "fade/fade_two.h"
#include "platform/no_events.h"

namespace {

using platform::NoEvents;

std::string Line(std::int64_t length) {
    const std::string words = "Tidewell Fader fades every chat line, one color per letter. ";
    std::string line;
    while (static_cast<std::int64_t>(line.size()) < length) {
        line += words;
    }
    line.resize(static_cast<std::size_t>(length));
    return line;
}

void FinishRun(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["chars/s"] = benchmark::Counter(
        static_cast<double>(state.iterations() * state.range(0)), benchmark::Counter::kIsRate);
}

void BM_FadeTwoColors(benchmark::State& state) {
    const std::string line = Line(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(fade::FadeTwoColors(0x000000, 0xFF0000, line, 0));
    }
    FinishRun(state);
}

void BM_FadeFourColors(benchmark::State& state) {
    const std::string line = Line(state.range(0));
    NoEvents events;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            fade::FadeFourColors(0x000000, 0x800000, 0xC00000, 0xFF0000, line, 0, events));
    }
    FinishRun(state);
}

// Writes as many bytes as the four-color fade of the same line produces.
void BM_BaselineCopy(benchmark::State& state) {
    const std::string line = Line(state.range(0));
    NoEvents events;
    const std::string prepared =
        fade::FadeFourColors(0x000000, 0x800000, 0xC00000, 0xFF0000, line, 0, events);
    for (auto _ : state) {
        std::string out;
        out.resize(prepared.size());
        std::memcpy(out.data(), prepared.data(), prepared.size());
        benchmark::DoNotOptimize(out);
    }
    FinishRun(state);
}

#define FADE_LENGTHS Arg(15)->Arg(80)->Arg(1000)->Arg(32767)
BENCHMARK(BM_FadeTwoColors)->FADE_LENGTHS;
BENCHMARK(BM_FadeFourColors)->FADE_LENGTHS;
BENCHMARK(BM_BaselineCopy)->FADE_LENGTHS;

}  // namespace

BENCHMARK_MAIN();

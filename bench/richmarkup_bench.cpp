// Reading the rich label's bracket markup: a text of unclosed brackets and a text of tags left
// open, at growing lengths. Time should grow with the length, not with its square.
#include <benchmark/benchmark.h>

#include <string>

#include "core/view/RichMarkup.h"

namespace {

void BM_UnclosedBrackets(benchmark::State& state) {
    const std::string text(static_cast<std::size_t>(state.range(0)), '[');
    for (auto _ : state)
        benchmark::DoNotOptimize(core::RichMarkup::read(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_UnclosedBrackets)->RangeMultiplier(4)->Range(2000, 128000)->Complexity();

void BM_TagsLeftOpen(benchmark::State& state) {
    std::string text;
    for (int i = 0; i < state.range(0); ++i)
        text += "[a=1]x";
    for (auto _ : state)
        benchmark::DoNotOptimize(core::RichMarkup::read(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TagsLeftOpen)->RangeMultiplier(4)->Range(500, 32000)->Complexity();

}  // namespace

BENCHMARK_MAIN();

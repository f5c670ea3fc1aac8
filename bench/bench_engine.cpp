// The engine at the largest table (65535 entries): the bare arithmetic of a run as the
// baseline, then each of the six listing shapes built in full through the same engine
// calls the window and the command line use.
#include "ListingShape.h"
#include "RunningRange.h"
#include "SineMath.h"
#include "SineTable.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

using namespace pelmora;

constexpr std::int32_t kLargestTable = 65535;

// Angle, sine, scaled value, truncation and the running range; no text.
void BareLoop(benchmark::State& state) {
    const std::uint16_t count = tableCount(kLargestTable);
    for (auto _ : state) {
        const std::int64_t scale = fullScale(16);
        RunningRange range(32767);
        for (std::uint32_t i = 0; i < count; ++i) {
            const SineEntry entry =
                computeEntry(static_cast<std::uint16_t>(i), count, 32767, scale, false);
            range.include(entry.entry);
        }
        benchmark::DoNotOptimize(range);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BareLoop)->Unit(benchmark::kMillisecond);

void Shape(benchmark::State& state, ListingShape shape) {
    SineTableSettings settings;
    settings.tableSize = kLargestTable;
    settings.bitDepth = 16;
    settings.midValue = 32767;
    settings.shape = shape;
    for (auto _ : state) {
        SineTableResult result = computeSineTable(settings);
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations() * kLargestTable);
}

constexpr ListingShape kListInt{ListingMode::List, ArraySyntax::Pascal, ValueKind::Integer};
constexpr ListingShape kListFlt{ListingMode::List, ArraySyntax::Pascal, ValueKind::Float};
constexpr ListingShape kPascalInt{ListingMode::Array, ArraySyntax::Pascal, ValueKind::Integer};
constexpr ListingShape kPascalFlt{ListingMode::Array, ArraySyntax::Pascal, ValueKind::Float};
constexpr ListingShape kCppInt{ListingMode::Array, ArraySyntax::Cpp, ValueKind::Integer};
constexpr ListingShape kCppFlt{ListingMode::Array, ArraySyntax::Cpp, ValueKind::Float};

BENCHMARK_CAPTURE(Shape, ListInt, kListInt)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Shape, ListFlt, kListFlt)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Shape, PascalInt, kPascalInt)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Shape, PascalFlt, kPascalFlt)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Shape, CppInt, kCppInt)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Shape, CppFlt, kCppFlt)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

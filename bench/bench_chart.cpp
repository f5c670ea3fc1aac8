// Drawing cost of the waveform chart at the largest table: 65535 points in the integer trace,
// then one repaint of a chart of the window's size (as after a recalculation).
#include "ChartTrace.h"
#include "WaveformChart.h"

#include <QApplication>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr int kPoints = 65535;

void feed(pelmora::ui::ChartTrace* trace) {
    trace->Clear();
    for (int i = 0; i < kPoints; ++i) {
        const double angle = 2.0 * M_PI * i / kPoints;
        trace->AddXY(i, std::trunc(32767.0 + 32767.0 * std::sin(angle)));
    }
}

// reduced: the trace is drawn through its per-pixel envelope (the normal case); otherwise the
// series gets every point, to show what the envelope saves.
void fillAndRepaint(benchmark::State& state, QSize size, bool reduced) {
    pelmora::ui::WaveformChart chart;
    chart.resize(size);
    chart.show();
    QApplication::processEvents();
    pelmora::ui::ChartTrace* trace = chart.GetSeries(0);
    for (auto _ : state) {
        feed(trace);
        if (!reduced)
            trace->setPixelWidth(0);
        QApplication::processEvents(); // the queued refresh of series and axes
        const QPixmap picture = chart.grab();
        benchmark::DoNotOptimize(picture.cacheKey());
    }
    state.counters["drawn_points"] = static_cast<double>(trace->series()->count());
}

void BM_Chart_Fill65535AndRepaint_ChartOfWindow(benchmark::State& state) {
    fillAndRepaint(state, QSize(716, 227), true);
}
void BM_Chart_Fill65535AndRepaint_WholeWindowSize(benchmark::State& state) {
    fillAndRepaint(state, QSize(718, 518), true);
}
void BM_Chart_Fill65535AndRepaint_NoEnvelope(benchmark::State& state) {
    fillAndRepaint(state, QSize(716, 227), false);
}
void BM_Chart_FillOnly65535(benchmark::State& state) {
    pelmora::ui::ChartTrace trace;
    for (auto _ : state) {
        feed(&trace);
        benchmark::DoNotOptimize(trace.count());
    }
    QApplication::processEvents();
}

BENCHMARK(BM_Chart_Fill65535AndRepaint_ChartOfWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Chart_Fill65535AndRepaint_WholeWindowSize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Chart_Fill65535AndRepaint_NoEnvelope)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Chart_FillOnly65535)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

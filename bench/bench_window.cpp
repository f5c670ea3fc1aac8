// Whole-window recalculations at the largest table: a bit-depth preset click with list
// mode, FLT values and both traces on (three runs through the change chain), until the
// listing pane and the chart are painted; beside it the engine alone doing the same three
// runs. Runs on Qt's offscreen platform.
#include "ClickLabel.h"
#include "GroupedRadioButton.h"
#include "ListingPane.h"
#include "SineTable.h"
#include "SpinEdit.h"
#include "TForm1.h"

#include <QApplication>
#include <QCheckBox>
#include <QStyleFactory>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

using namespace pelmora;

TForm1& preparedWindow() {
    static TForm1* window = [] {
        auto* form = new TForm1;
        form->show();
        form->edSinTableSize->setValue(65535);
        form->rbStrList->setChecked(true);
        form->rbGraphShowWithFloatValues->setChecked(true);
        QTest::mouseClick(form->cbChartShowFloat, Qt::LeftButton);
        QCoreApplication::processEvents();
        return form;
    }();
    return *window;
}

// Alternates two presets so every click changes the bit depth and the mid-value: the
// whole chain, three recalculations, then the event loop until the listing pane shows the
// top of the new listing (or, with `wholeListing`, every slice of it) and a repaint.
void PresetClick(benchmark::State& state, bool wholeListing) {
    TForm1& window = preparedWindow();
    const int before = window.recalcRuns();
    for (auto _ : state) {
        ui::ClickLabel* preset = window.edSinBitDepth->Value() == 16 ? window.lblBitDepthPreset14
                                                                     : window.lblBitDepthPreset16;
        QTest::mouseClick(preset, Qt::LeftButton);
        do
            QCoreApplication::processEvents();
        while (wholeListing && window.logSinValues->isFilling());
        window.repaint();
    }
    state.counters["runs_per_click"] =
        benchmark::Counter(static_cast<double>(window.recalcRuns() - before) /
                           static_cast<double>(state.iterations()));
}
BENCHMARK_CAPTURE(PresetClick, PaneTopShown, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);
BENCHMARK_CAPTURE(PresetClick, WholeListingInPane, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

void EngineAloneThreeRuns(benchmark::State& state) {
    SineTableSettings settings;
    settings.tableSize = 65535;
    settings.bitDepth = 16;
    settings.midValue = 32767;
    settings.shape = {ListingMode::List, ArraySyntax::Pascal, ValueKind::Float};
    for (auto _ : state) {
        for (int run = 0; run < 3; ++run) {
            SineTableResult result = computeSineTable(settings);
            benchmark::DoNotOptimize(result);
        }
    }
}
BENCHMARK(EngineAloneThreeRuns)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Windows"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

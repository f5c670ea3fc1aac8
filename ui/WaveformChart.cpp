#include "WaveformChart.h"

#include "ChartTrace.h"

#include <QChart>
#include <QContextMenuEvent>
#include <QLineSeries>
#include <QMenu>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <optional>

namespace pelmora::ui {

namespace {

const QColor kBackground(20, 41, 41);
const QColor kIntegerTrace(128, 255, 128);
const QColor kRawSineTrace(255, 255, 128);

// A step of 1, 2 or 5 times a power of ten that cuts the span into at most eight parts.
double niceStep(double span) {
    const double raw = span / 8.0;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0}) {
        if (factor * magnitude >= raw)
            return factor * magnitude;
    }
    return 10.0 * magnitude;
}

// The axis spans exactly the data; its labels sit on round values inside that span. A
// degenerate range is widened so that a flat trace still gets a usable axis.
void setAxisRange(QValueAxis* axis, double lo, double hi) {
    if (!std::isfinite(lo) || !std::isfinite(hi) || !std::isfinite(hi - lo))
        return; // nothing sensible to show; keep the previous range
    if (!(hi > lo)) {
        const double pad = lo == 0.0 ? 1.0 : std::abs(lo) * 0.5;
        lo -= pad;
        hi += pad;
    }
    // The axis lays out its ticks on every change: a wide interval while the range moves keeps
    // an old, fine interval from meeting a new, wide range (thousands of ticks).
    axis->setTickInterval(std::max(hi - lo, std::abs(axis->max() - axis->min())));
    axis->setRange(lo, hi);
    axis->setTickAnchor(0.0);
    axis->setTickInterval(niceStep(hi - lo));
}

} // namespace

WaveformChart::WaveformChart(QWidget* parent) : QChartView(parent) {
    auto* chart = new QChart;
    chart->legend()->hide();
    chart->setTitle(QString());
    chart->setBackgroundBrush(kBackground);
    chart->setBackgroundRoundness(0);
    chart->setPlotAreaBackgroundBrush(kBackground);
    chart->setPlotAreaBackgroundVisible(true);
    chart->setAnimationOptions(QChart::NoAnimation);

    m_axisX = new QValueAxis;
    m_axisY = new QValueAxis;
    for (QValueAxis* axis : {m_axisX, m_axisY}) {
        axis->setLabelsColor(Qt::white);
        axis->setLabelFormat(QStringLiteral("%.10g"));
        axis->setTickType(QValueAxis::TicksDynamic);
    }
    chart->addAxis(m_axisX, Qt::AlignBottom);
    chart->addAxis(m_axisY, Qt::AlignLeft);

    const QColor colours[] = {kIntegerTrace, kRawSineTrace};
    for (std::size_t i = 0; i < m_traces.size(); ++i) {
        auto* trace = new ChartTrace(this);
        trace->setColor(colours[i]);
        chart->addSeries(trace->series());
        trace->series()->attachAxis(m_axisX);
        trace->series()->attachAxis(m_axisY);
        connect(trace, &ChartTrace::synced, this, &WaveformChart::updateAxes);
        connect(trace, &ChartTrace::activeChanged, this, &WaveformChart::updateAxes);
        m_traces[i] = trace;
    }

    setChart(chart);
    setRenderHint(QPainter::Antialiasing, true);
    setBackgroundBrush(kBackground);
    setFrameShape(QFrame::NoFrame);
    // The chart takes whatever height its panel leaves, down to nothing; the view would
    // otherwise adopt the scene's minimum size as its own.
    chart->setMinimumSize(0, 0);
    setMinimumSize(0, 0);
    connect(chart, &QChart::plotAreaChanged, this, &WaveformChart::updatePixelWidth);
    updateAxes();
}

ChartTrace* WaveformChart::GetSeries(int index) const {
    if (index < 0 || index >= static_cast<int>(m_traces.size()))
        return nullptr;
    return m_traces[static_cast<std::size_t>(index)];
}

void WaveformChart::syncNow() {
    for (ChartTrace* trace : m_traces)
        trace->syncNow();
    updateAxes();
}

void WaveformChart::contextMenuEvent(QContextMenuEvent* event) {
    if (!m_popupMenu) {
        QChartView::contextMenuEvent(event);
        return;
    }
    m_popupMenu->popup(event->globalPos());
    event->accept();
}

void WaveformChart::updateAxes() {
    bool anyVisible = false;
    for (const ChartTrace* trace : m_traces)
        anyVisible = anyVisible || trace->Active();

    std::optional<ChartTrace::Bounds> range;
    for (const ChartTrace* trace : m_traces) {
        if (anyVisible && !trace->Active())
            continue;
        const auto b = trace->bounds();
        if (!b)
            continue;
        if (!range) {
            range = b;
            continue;
        }
        range->minX = std::min(range->minX, b->minX);
        range->maxX = std::max(range->maxX, b->maxX);
        range->minY = std::min(range->minY, b->minY);
        range->maxY = std::max(range->maxY, b->maxY);
    }
    if (!range)
        range = ChartTrace::Bounds{0.0, 1.0, 0.0, 1.0};
    setAxisRange(m_axisX, range->minX, range->maxX);
    setAxisRange(m_axisY, range->minY, range->maxY);
}

void WaveformChart::updatePixelWidth() {
    const int width = static_cast<int>(chart()->plotArea().width());
    for (ChartTrace* trace : m_traces)
        trace->setPixelWidth(width);
}

} // namespace pelmora::ui

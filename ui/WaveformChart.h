#pragma once

#include <QChartView>

#include <array>

class QMenu;
class QValueAxis;

namespace pelmora::ui {

class ChartTrace;

// The waveform chart: two traces over the table index (position 0 the integer trace,
// position 1 the raw sine) on one bottom X axis and one left Y axis, on a dark background
// with white axis labels, no legend and no title.
//
// Both axes scale themselves to the smallest and largest value of the visible traces that hold
// points (of both traces when neither is visible). The axes follow the traces' drawn state, so
// they too change once per turn of the event loop, not per point.
class WaveformChart : public QChartView {
    Q_OBJECT
public:
    explicit WaveformChart(QWidget* parent = nullptr);

    // The trace at a position of the series list: 0 integer trace, 1 raw-sine trace.
    // Other positions give nullptr.
    ChartTrace* GetSeries(int index) const;

    // The menu a right-click on the chart opens; not owned.
    void setPopupMenu(QMenu* menu) { m_popupMenu = menu; }
    QMenu* popupMenu() const { return m_popupMenu; }

    QValueAxis* axisX() const { return m_axisX; }
    QValueAxis* axisY() const { return m_axisY; }

    // Applies the traces' current points and visibility to the series and axes immediately.
    void syncNow();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void updateAxes();
    void updatePixelWidth();

    std::array<ChartTrace*, 2> m_traces{};
    QValueAxis* m_axisX = nullptr;
    QValueAxis* m_axisY = nullptr;
    QMenu* m_popupMenu = nullptr;
};

} // namespace pelmora::ui

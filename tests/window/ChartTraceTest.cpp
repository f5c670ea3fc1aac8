// The chart's traces: the insertion rule of AddXY, visibility, and the series as a
// once-per-turn view of the points.
#include "ChartTrace.h"
#include "WaveformChart.h"

#include <QApplication>
#include <QChart>
#include <QContextMenuEvent>
#include <QLineSeries>
#include <QMenu>
#include <QSignalSpy>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

using pelmora::ui::ChartTrace;
using pelmora::ui::WaveformChart;

namespace {

// A plain pair, so the tables below can be written as brace lists and compared field by field.
struct Pt {
    double x;
    double y;
};

// Renders points as "(x,y) " for failure messages.
std::string describe(const std::vector<Pt>& pts) {
    std::ostringstream s;
    for (const Pt& p : pts)
        s << '(' << p.x << ',' << p.y << ") ";
    return s.str();
}

// Copies points() in stored order, which is the order the insertion rule is checked against.
std::vector<Pt> pointsOf(const ChartTrace& trace) {
    std::vector<Pt> out;
    for (const QPointF& p : trace.points())
        out.push_back({p.x(), p.y()});
    return out;
}

// name labels failures, added is the order given to AddXY, and expected is the order points() must
// return.
struct InsertCase {
    const char* name;
    std::vector<Pt> added;
    std::vector<Pt> expected;
};

} // namespace

// The rule under test: a new point goes after every stored point whose X is less than or equal to
// its own. In "after the last of several equal X", (1,9) arrives behind (1,1), (1,2) and (3,3); it
// passes both X=1 points and stops before X=3, giving (1,1), (1,2), (1,9), (3,3).
TEST(ChartTraceAddXY, InsertsInAscendingXKeepingArrivalOrderOfEqualX) {
    const InsertCase cases[] = {
        {"single point", {{5, 1}}, {{5, 1}}},
        {"ascending run is appended", {{0, 7}, {1, 12}, {2, 14}}, {{0, 7}, {1, 12}, {2, 14}}},
        {"equal X to the last point is appended", {{3, 1}, {3, 2}}, {{3, 1}, {3, 2}}},
        {"smaller than every X goes to the front",
         {{2, 1}, {3, 2}, {1, 9}},
         {{1, 9}, {2, 1}, {3, 2}}},
        {"between two points", {{0, 0}, {4, 4}, {2, 2}}, {{0, 0}, {2, 2}, {4, 4}}},
        {"after the last of several equal X",
         {{1, 1}, {1, 2}, {3, 3}, {1, 9}},
         {{1, 1}, {1, 2}, {1, 9}, {3, 3}}},
        {"descending input ends sorted",
         {{3, 3}, {2, 2}, {1, 1}, {0, 0}},
         {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {"negative and fractional X",
         {{0, 0}, {-0.5, 1}, {0.25, 2}},
         {{-0.5, 1}, {0, 0}, {0.25, 2}}},
        // Two runs meeting in one trace: the second run's point goes after the first run's
        // point with the same X, and the longer first run's tail stays at the end.
        {"two runs merge by X",
         {{0, 10}, {1, 11}, {2, 12}, {3, 13}, {0, 20}, {1, 21}, {2, 22}},
         {{0, 10}, {0, 20}, {1, 11}, {1, 21}, {2, 12}, {2, 22}, {3, 13}}},
        {"shorter first run, longer second",
         {{0, 10}, {1, 11}, {0, 20}, {1, 21}, {2, 22}, {3, 23}},
         {{0, 10}, {0, 20}, {1, 11}, {1, 21}, {2, 22}, {3, 23}}},
    };
    for (const InsertCase& c : cases) {
        ChartTrace trace;
        for (const Pt& p : c.added)
            trace.AddXY(p.x, p.y);
        const std::vector<Pt> got = pointsOf(trace);
        // A size mismatch ends the whole test, so the index loop never reads past either vector.
        ASSERT_EQ(got.size(), c.expected.size()) << c.name << ": added " << describe(c.added);
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].x, c.expected[i].x) << c.name << " at " << i << ": " << describe(got);
            EXPECT_EQ(got[i].y, c.expected[i].y) << c.name << " at " << i << ": " << describe(got);
        }
    }
}

// bounds() is an optional that is empty once cleared. After Clear, the first point alone sets both
// ends, so minX 7 and maxY 1 show that nothing of the old bounds survives.
TEST(ChartTraceAddXY, ClearEmptiesPointsAndBounds) {
    ChartTrace trace;
    trace.AddXY(0, 5);
    trace.AddXY(1, -5);
    ASSERT_TRUE(trace.bounds().has_value());
    EXPECT_EQ(trace.bounds()->minY, -5);
    EXPECT_EQ(trace.bounds()->maxY, 5);
    trace.Clear();
    EXPECT_EQ(trace.count(), 0u);
    EXPECT_FALSE(trace.bounds().has_value());
    trace.AddXY(7, 1);
    EXPECT_EQ(trace.bounds()->minX, 7);
    EXPECT_EQ(trace.bounds()->maxY, 1);
}

TEST(ChartTraceVisibility, HiddenTraceKeepsItsPointsAndShowsThemAgain) {
    ChartTrace trace;
    for (int i = 0; i < 10; ++i)
        trace.AddXY(i, i * i);
    // Counts activeChanged emissions; only a real change should add one.
    QSignalSpy changed(&trace, &ChartTrace::activeChanged);
    trace.setActive(false);
    // Lets the deferred series update run before the series is inspected.
    QApplication::processEvents();
    EXPECT_FALSE(trace.Active());
    EXPECT_FALSE(trace.series()->isVisible());
    EXPECT_EQ(trace.count(), 10u);
    EXPECT_EQ(trace.series()->count(), 10);
    trace.setActive(false); // same value: nothing
    EXPECT_EQ(changed.count(), 1);
    trace.setActive(true);
    EXPECT_TRUE(trace.series()->isVisible());
    // The tenth point is still (9, 81), so hiding left the data untouched.
    EXPECT_EQ(trace.points()[9], QPointF(9, 81));
    EXPECT_EQ(changed.count(), 2);
}

// A thousand AddXY calls leave the series empty until the event loop turns. One turn then copies
// all the points and emits synced once. Clear follows the same path, which gives the second
// synced.
TEST(ChartTraceView, SeriesFollowsOncePerEventLoopTurn) {
    ChartTrace trace;
    QSignalSpy synced(&trace, &ChartTrace::synced);
    for (int i = 0; i < 1000; ++i)
        trace.AddXY(i, std::sin(i / 100.0));
    EXPECT_EQ(trace.series()->count(), 0) << "the series must not be touched per point";
    QApplication::processEvents();
    EXPECT_EQ(synced.count(), 1);
    ASSERT_EQ(trace.series()->count(), 1000);
    EXPECT_EQ(trace.series()->at(999), trace.points()[999]);
    trace.Clear();
    QApplication::processEvents();
    EXPECT_EQ(trace.series()->count(), 0);
    EXPECT_EQ(synced.count(), 2);
}

// When a trace has more than four points per pixel of width, its series holds an envelope of at
// most 4 * pixels + 4 points. These points are in ascending X and keep the exact minimum and
// maximum Y and the first and last point. At 700 pixels, 2800 points equal the limit and are drawn
// whole, while 2801 are reduced. One pixel with 1000 points allows at most 8.
TEST(ChartTraceView, LongTraceIsDrawnAsPerPixelEnvelope) {
    struct Case {
        int pixels;
        int points;
    };
    const Case cases[] = {{100, 65535}, {700, 65535}, {700, 2800}, {700, 2801}, {1, 1000}};
    for (const Case& c : cases) {
        ChartTrace trace;
        trace.setPixelWidth(c.pixels);
        for (int i = 0; i < c.points; ++i)
            trace.AddXY(i, 2047 * std::sin(2 * M_PI * i / c.points) + (i % 7 == 0 ? 3 : 0));
        QApplication::processEvents();
        const QList<QPointF> view = trace.series()->points();
        std::ostringstream describeCase;
        describeCase << "pixels " << c.pixels << ", points " << c.points;
        const std::string input = describeCase.str();
        // At or under four points per pixel, the series is the full list.
        if (c.points <= 4 * c.pixels) {
            EXPECT_EQ(view.size(), c.points) << input;
            continue;
        }
        EXPECT_LE(view.size(), 4 * c.pixels + 4) << input;
        double lo = view.front().y();
        double hi = lo;
        for (qsizetype i = 1; i < view.size(); ++i) {
            EXPECT_LE(view[i - 1].x(), view[i].x()) << input << " at " << i;
            lo = std::min(lo, view[i].y());
            hi = std::max(hi, view[i].y());
        }
        // Exact equality: the envelope's Y extremes must be the trace's own stored values.
        EXPECT_EQ(lo, trace.bounds()->minY) << input;
        EXPECT_EQ(hi, trace.bounds()->maxY) << input;
        EXPECT_EQ(view.front(), trace.points().front()) << input;
        EXPECT_EQ(view.back(), trace.points().back()) << input;
    }
}

// The chart has no legend or title, the same dark colour behind the chart and the plot area, and
// antialiasing. Its two traces each have their own colour and a 2-pixel pen, are active from the
// start, and are attached to the one shared X axis and Y axis.
TEST(WaveformChartLook, TwoTracesOnSharedAxesWithTheStoredColours) {
    WaveformChart chart;
    QChart* c = chart.chart();
    EXPECT_FALSE(c->legend()->isVisible());
    EXPECT_TRUE(c->title().isEmpty());
    EXPECT_EQ(c->backgroundBrush().color(), QColor(20, 41, 41));
    EXPECT_EQ(c->plotAreaBackgroundBrush().color(), QColor(20, 41, 41));
    EXPECT_TRUE(chart.renderHints().testFlag(QPainter::Antialiasing));
    ASSERT_EQ(c->series().size(), 2);
    ASSERT_EQ(c->axes(Qt::Horizontal).size(), 1);
    ASSERT_EQ(c->axes(Qt::Vertical).size(), 1);
    EXPECT_EQ(c->axes(Qt::Horizontal).front()->alignment(), Qt::AlignBottom);
    EXPECT_EQ(c->axes(Qt::Vertical).front()->alignment(), Qt::AlignLeft);
    EXPECT_EQ(chart.axisX()->labelsColor(), QColor(Qt::white));
    EXPECT_EQ(chart.axisY()->labelsColor(), QColor(Qt::white));

    const QColor colours[] = {QColor(128, 255, 128), QColor(255, 255, 128)};
    for (int i = 0; i < 2; ++i) {
        ChartTrace* trace = chart.GetSeries(i);
        ASSERT_NE(trace, nullptr) << "position " << i;
        // Position i in the chart's series list is the series of GetSeries(i).
        EXPECT_EQ(c->series().at(i), trace->series()) << "position " << i;
        EXPECT_EQ(trace->series()->pen().color(), colours[i]) << "position " << i;
        EXPECT_EQ(trace->series()->pen().width(), 2) << "position " << i;
        EXPECT_TRUE(trace->Active()) << "position " << i;
        EXPECT_EQ(trace->series()->attachedAxes().size(), 2) << "position " << i;
    }
    // Positions outside 0 and 1 give null.
    EXPECT_EQ(chart.GetSeries(2), nullptr);
    EXPECT_EQ(chart.GetSeries(-1), nullptr);
}

// The axis range is the union of the bounds of active traces that have points; when no trace is
// active, every trace with points counts instead. In "both shown", X 0..1023 comes from the
// integer trace, Y -1 from the sine and 4094 from the integer trace. The last case has one active
// trace with no points, so it falls back to 0..1.
TEST(WaveformChartAxes, RangeComesFromVisibleTracesThatHavePoints) {
    struct Case {
        const char* name;
        bool integerActive;
        bool sineActive;
        bool integerHasPoints;
        bool sineHasPoints;
        double minX, maxX, minY, maxY;
    };
    // Integer trace: X 0..1023, Y 0..4094. Raw sine: X 0..511, Y -1..1.
    const Case cases[] = {
        {"both shown", true, true, true, true, 0, 1023, -1, 4094},
        {"integer only", true, false, true, true, 0, 1023, 0, 4094},
        {"sine only", false, true, true, true, 0, 511, -1, 1},
        {"neither shown counts both", false, false, true, true, 0, 1023, -1, 4094},
        {"shown but empty sine ignored", true, true, true, false, 0, 1023, 0, 4094},
        {"only the hidden trace has points: default range", false, true, true, false, 0, 1, 0, 1},
    };
    for (const Case& c : cases) {
        WaveformChart chart;
        if (c.integerHasPoints)
            for (int i = 0; i < 1024; ++i)
                chart.GetSeries(0)->AddXY(i, i * 4094.0 / 1023);
        if (c.sineHasPoints)
            for (int i = 0; i < 512; ++i)
                chart.GetSeries(1)->AddXY(i, std::sin(2 * M_PI * i / 512));
        chart.GetSeries(0)->setActive(c.integerActive);
        chart.GetSeries(1)->setActive(c.sineActive);
        // Lets pending updates reach the axes before they are read.
        QApplication::processEvents();
        EXPECT_DOUBLE_EQ(chart.axisX()->min(), c.minX) << c.name;
        EXPECT_DOUBLE_EQ(chart.axisX()->max(), c.maxX) << c.name;
        EXPECT_NEAR(chart.axisY()->min(), c.minY, 1e-9) << c.name;
        EXPECT_NEAR(chart.axisY()->max(), c.maxY, 1e-9) << c.name;
    }
}

// An empty chart still gets min below max. A single point (3, 7) has zero-width bounds, which are
// widened so the point lies strictly inside both axes.
TEST(WaveformChartAxes, EmptyOrFlatTracesStillGiveAUsableRange) {
    WaveformChart chart;
    QApplication::processEvents();
    EXPECT_LT(chart.axisX()->min(), chart.axisX()->max());
    EXPECT_LT(chart.axisY()->min(), chart.axisY()->max());
    chart.GetSeries(0)->AddXY(3, 7);
    QApplication::processEvents();
    EXPECT_LT(chart.axisX()->min(), 3);
    EXPECT_GT(chart.axisX()->max(), 3);
    EXPECT_LT(chart.axisY()->min(), 7);
    EXPECT_GT(chart.axisY()->max(), 7);
}

TEST(WaveformChartMenu, RightClickOpensThePopupMenu) {
    WaveformChart chart;
    QMenu menu;
    menu.addAction(QStringLiteral("Show Trace Float"));
    chart.setPopupMenu(&menu);
    chart.resize(300, 200);
    chart.show();
    const QPoint at(150, 100);
    // The event goes to the viewport with both the local point and its global position; the menu
    // passed to setPopupMenu must then be visible.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, chart.viewport()->mapToGlobal(at));
    QApplication::sendEvent(chart.viewport(), &event);
    EXPECT_TRUE(menu.isVisible());
    menu.close();
}

// Without setPixelWidth, the width comes from the shown 716-pixel chart. 1024 points are under the
// 2864-point limit and drawn whole, while 65535 points are reduced. The axes still follow the full
// data: X ends at points - 1, and Y at 99, the largest value of i % 100.
TEST(WaveformChartView, ShownChartDrawsLongTracesThroughTheEnvelope) {
    struct Case {
        int points;
        bool reduced;
    };
    const Case cases[] = {{1024, false}, {65535, true}};
    for (const Case& c : cases) {
        WaveformChart chart;
        chart.resize(716, 227);
        chart.show();
        // Lets show and resize take effect before any point is added.
        QApplication::processEvents();
        for (int i = 0; i < c.points; ++i)
            chart.GetSeries(0)->AddXY(i, i % 100);
        QApplication::processEvents();
        const qsizetype drawn = chart.GetSeries(0)->series()->count();
        if (c.reduced) {
            EXPECT_LT(drawn, 4 * 716 + 4) << "points " << c.points;
        } else {
            EXPECT_EQ(drawn, c.points) << "points " << c.points;
        }
        EXPECT_DOUBLE_EQ(chart.axisX()->max(), c.points - 1) << "points " << c.points;
        EXPECT_DOUBLE_EQ(chart.axisY()->max(), 99) << "points " << c.points;
    }
}

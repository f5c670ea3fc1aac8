// The aligned panel and its splitter, on a fixture of the window's lower band: a 718 x 413
// raised panel stacking a 160 px pane, the 3 px splitter and a 21 px strip, with the chart
// taking the rest.
#include "AlignedPanel.h"
#include "SplitterBar.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <string>

namespace pelmora::ui {
namespace {

// Prints a rectangle as "x,y wxh", so the geometry checks compare short strings and a failure
// prints both sides readably.
std::string str(const QRect& r) {
    return std::to_string(r.x()) + ',' + std::to_string(r.y()) + ' ' + std::to_string(r.width()) +
           'x' + std::to_string(r.height());
}

// The Raised bevel leaves a 1 px border, so the children start at x 1 and span 718 − 2 = 716. The
// panel owns the children through their Qt parent, so the raw pointers are never deleted here.
class AlignedPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        panel.resize(718, 413);
        pane = new QWidget(&panel);
        pane->setGeometry(1, 1, 716, 160);
        panel.setAlign(pane, AlignedPanel::Align::Top);
        // The splitter is bound to the pane it resizes and sits 3 px high just under it, at y 161.
        splitter = new SplitterBar(&panel, pane);
        strip = new QWidget(&panel);
        strip->setGeometry(1, 164, 716, 21);
        panel.setAlign(strip, AlignedPanel::Align::Top);
        chart = new QWidget(&panel);
        panel.setAlign(chart, AlignedPanel::Align::Client);
        panel.show();
        // Waits for the window to be exposed, so geometries and synthetic mouse events act on a
        // shown window.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    }

    // One drag of the splitter: press on it, move by dy, then release or Escape.
    void drag(int dy, bool escape = false) {
        // y 1 lies inside the 3 px splitter. Positions are in splitter coordinates, so this works
        // wherever the splitter sits. Escape goes to the panel between the move and the release.
        const QPoint start(100, 1);
        QTest::mousePress(splitter, Qt::LeftButton, {}, start);
        QTest::mouseMove(splitter, start + QPoint(0, dy));
        if (escape)
            QTest::keyClick(&panel, Qt::Key_Escape);
        QTest::mouseRelease(splitter, Qt::LeftButton, {}, start + QPoint(0, dy));
    }

    AlignedPanel panel{AlignedPanel::Bevel::Raised};
    QWidget* pane = nullptr;
    SplitterBar* splitter = nullptr;
    QWidget* strip = nullptr;
    QWidget* chart = nullptr;
};

TEST_F(AlignedPanelTest, StacksTopChildrenInsideTheBevelAndGivesTheRestToTheClient) {
    EXPECT_EQ(str(pane->geometry()), "1,1 716x160");
    EXPECT_EQ(str(splitter->geometry()), "1,161 716x3");
    EXPECT_EQ(str(strip->geometry()), "1,164 716x21");
    EXPECT_EQ(str(chart->geometry()), "1,185 716x227");
    // 160 for the pane + 3 for the splitter + 21 for the strip; the chart gets 413 − 1 − 185 =
    // 227.
    EXPECT_EQ(panel.topChildrenHeight(), 184);
    EXPECT_EQ(splitter->cursor().shape(), Qt::SplitVCursor);
    // The panel and the splitter both paint with the Button colour.
    EXPECT_EQ(panel.palette().color(panel.backgroundRole()),
              panel.palette().color(QPalette::Button));
    EXPECT_EQ(splitter->palette().color(splitter->backgroundRole()),
              panel.palette().color(QPalette::Button));
    EXPECT_TRUE(panel.autoFillBackground());
    EXPECT_EQ(chart->backgroundRole(), QPalette::Window) << "children keep their own role";
}

TEST_F(AlignedPanelTest, ResizingChangesOnlyWidthsAndTheClientHeight) {
    struct Case {
        QSize size;
        const char* pane;
        const char* strip;
        const char* chart;
    };
    // Top children keep their heights and only change width. The client is height − 1 − 185, so
    // 200 gives 14, and smaller panels clamp at 0 instead of going negative.
    const Case cases[] = {
        {{900, 600}, "1,1 898x160", "1,164 898x21", "1,185 898x414"},
        {{300, 200}, "1,1 298x160", "1,164 298x21", "1,185 298x14"},
        {{300, 186}, "1,1 298x160", "1,164 298x21", "1,185 298x0"},
        {{300, 100}, "1,1 298x160", "1,164 298x21", "1,185 298x0"},
    };
    for (const Case& c : cases) {
        panel.resize(c.size);
        EXPECT_EQ(str(pane->geometry()), c.pane) << c.size.width() << 'x' << c.size.height();
        EXPECT_EQ(str(strip->geometry()), c.strip) << c.size.width() << 'x' << c.size.height();
        EXPECT_EQ(str(chart->geometry()), c.chart) << c.size.width() << 'x' << c.size.height();
    }
}

TEST(AlignedPanelOrderTest, TopChildrenFollowTheirTopEdgesAndUnalignedOnesStay) {
    AlignedPanel panel(AlignedPanel::Bevel::None);
    panel.resize(200, 100);
    QWidget lower(&panel);
    QWidget upper(&panel);
    QWidget fixed(&panel);
    QWidget hidden(&panel);
    lower.setGeometry(0, 50, 10, 20);
    upper.setGeometry(0, 10, 10, 30);
    fixed.setGeometry(15, 17, 40, 13);
    hidden.setGeometry(0, 0, 10, 5);
    hidden.hide();
    // Registered lower first: the top edges, not the registration order, decide.
    panel.setAlign(&lower, AlignedPanel::Align::Top);
    panel.setAlign(&upper, AlignedPanel::Align::Top);
    panel.setAlign(&hidden, AlignedPanel::Align::Top);
    // With no bevel, upper (top edge 10) is stacked first at 0, and lower follows at 30; both are
    // widened to 200. fixed is not aligned and stays untouched, and hidden is skipped.
    panel.realign();
    EXPECT_EQ(str(upper.geometry()), "0,0 200x30");
    EXPECT_EQ(str(lower.geometry()), "0,30 200x20");
    EXPECT_EQ(str(fixed.geometry()), "15,17 40x13");
    EXPECT_EQ(panel.topChildrenHeight(), 50) << "hidden children take no room";

    panel.setAlign(&upper, AlignedPanel::Align::None);
    // upper drops out of the layout, so lower moves up to 0 and now overlaps upper, which keeps
    // its last geometry.
    panel.realign();
    EXPECT_EQ(str(lower.geometry()), "0,0 200x20");
    EXPECT_EQ(str(upper.geometry()), "0,0 200x30") << "no longer aligned: left where it was";
}

TEST_F(AlignedPanelTest, SplitterLimitsAreThirtyAndTheRoomLeftBelow) {
    const QPoint start(100, 1);
    QTest::mousePress(splitter, Qt::LeftButton, {}, start);
    ASSERT_TRUE(splitter->isDragging());
    EXPECT_EQ(splitter->minimumLimit(), 30);
    // The maximum is the room below all top children, less 30, added to the pane's own height.
    EXPECT_EQ(splitter->maximumLimit(), 413 - 30 - 184 + 160);
    EXPECT_EQ(splitter->maximumLimit(), 359);
    QTest::mouseRelease(splitter, Qt::LeftButton, {}, start);
    EXPECT_EQ(pane->height(), 160);
}

TEST_F(AlignedPanelTest, SplitterDragResizesThePaneOnRelease) {
    struct Case {
        int dy;
        int height;
    };
    // From 160: clamped to 359 at the bottom; 30 or less snaps to 0.
    const Case cases[] = {
        {40, 200},  {-60, 100}, {1000, 359}, {199, 359}, {198, 358},
        {-129, 31}, {-130, 0},  {-140, 0},   {-1000, 0},
    };
    for (const Case& c : cases) {
        // Each case first restores 160 and realigns, so every drag starts from the same layout.
        // The new height is 160 + dy clamped to 359, and anything at 30 or less becomes 0: −129
        // gives 31 and stays, −130 gives 30 and collapses.
        pane->resize(pane->width(), 160);
        panel.realign();
        drag(c.dy);
        EXPECT_FALSE(splitter->isDragging());
        EXPECT_EQ(pane->height(), c.height) << "moved " << c.dy;
        // Everything below follows the pane: the splitter sits at 1 + h, the strip at 4 + h, and
        // the chart is 411 − 24 − h high.
        EXPECT_EQ(splitter->y(), 1 + c.height) << "moved " << c.dy;
        EXPECT_EQ(strip->y(), 4 + c.height) << "moved " << c.dy;
        EXPECT_EQ(chart->height(), 411 - 24 - c.height) << "moved " << c.dy;
    }
}

TEST_F(AlignedPanelTest, HatchedLineShowsTheLandingPlaceAndThePaneWaits) {
    const QPoint start(100, 1);
    QTest::mousePress(splitter, Qt::LeftButton, {}, start);
    QTest::mouseMove(splitter, start + QPoint(0, 50));
    QWidget* line = splitter->dragIndicator();
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->isVisible());
    // The line sits where the splitter would land, 1 + 160 + 50. pendingHeight holds 210, and the
    // pane stays put until release.
    EXPECT_EQ(line->y(), 1 + 210);
    EXPECT_EQ(line->height(), 3);
    EXPECT_EQ(splitter->pendingHeight(), 210);
    EXPECT_EQ(pane->height(), 160) << "the pane does not move during the drag";
    // −140 gives 20, which is at or below 30, so the line shows the collapsed position at the top.
    QTest::mouseMove(splitter, start + QPoint(0, -140));
    EXPECT_EQ(line->y(), 1) << "snapped to 0";
    QTest::mouseRelease(splitter, Qt::LeftButton, {}, start + QPoint(0, -140));
    EXPECT_FALSE(line->isVisible());
    EXPECT_EQ(pane->height(), 0);
}

TEST_F(AlignedPanelTest, CollapsedPaneReopensByDraggingDown) {
    drag(-150);
    ASSERT_EQ(pane->height(), 0);
    EXPECT_EQ(splitter->y(), 1) << "the splitter sits at the top of the panel";
    // Pressing at y 1 hits the splitter at its new top place, and 0 + 100 gives 100.
    drag(100);
    EXPECT_EQ(pane->height(), 100);
    EXPECT_EQ(pane->y(), 1) << "the pane stays above its splitter";
    EXPECT_EQ(splitter->y(), 101);
}

TEST_F(AlignedPanelTest, EscapeCancelsTheDrag) {
    // Escape ends the drag without applying it: the pending 240 is dropped, the line is hidden and
    // the layout is unchanged.
    drag(80, /*escape=*/true);
    EXPECT_FALSE(splitter->isDragging());
    EXPECT_FALSE(splitter->dragIndicator()->isVisible());
    EXPECT_EQ(pane->height(), 160);
    EXPECT_EQ(splitter->y(), 161);
    // 160 + 20 shows that the cancelled drag left no state behind.
    drag(20);
    EXPECT_EQ(pane->height(), 180) << "the next drag works as usual";
}

} // namespace
} // namespace pelmora::ui

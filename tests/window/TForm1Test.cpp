// The main window as built: every control's place, caption and initial state, the tab order,
// the start focus, resizing, and the trace actions with their check boxes and menu items.
#include "TForm1.h"
#include "Action.h"
#include "AlignedPanel.h"
#include "ChartTrace.h"
#include "ClickLabel.h"
#include "GroupedRadioButton.h"
#include "ListingPane.h"
#include "SpinEdit.h"
#include "SplitterBar.h"
#include "WaveformChart.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Readable QRect and QPointF values in failure messages.
void PrintTo(const QRect& r, std::ostream* os) {
    *os << '(' << r.x() << ", " << r.y() << ") " << r.width() << " x " << r.height();
}
// gtest looks up this overload when a QPointF has to be printed, including each element of the
// point vectors that the trace test compares, so a failed comparison lists coordinates such as (3,
// 300).
void PrintTo(const QPointF& p, std::ostream* os) {
    *os << '(' << p.x() << ", " << p.y() << ')';
}

namespace {

// gtest failure messages are streamed into std::ostream, which cannot take a QString directly, so
// names and captions pass through this before going after <<.
std::string str(const QString& s) {
    return s.toStdString();
}

// Same layout as PrintTo for rectangles: QRect(1, 185, 716, 227) gives "(1, 185) 716 x 227". It is
// used for text added to messages with <<, where gtest does not call PrintTo itself.
std::string str(const QRect& r) {
    return str(
        QStringLiteral("(%1, %2) %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()));
}

// Labels and every QAbstractButton (check boxes, radio buttons and push buttons) are covered. Any
// other widget yields an empty string, so a row that gives such a widget a non-empty caption
// fails.
QString captionOf(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    return QString();
}

// The widget that stands for the focus: a spin edit for its inner editor.
QWidget* focusOwner(QWidget* w) {
    // Walks from the widget up through its parents and returns the first SpinEdit found. If there
    // is none, the widget itself is returned, so Tab landing in a spin edit's inner editor
    // compares equal to the SpinEdit named in the expected order.
    for (QWidget* p = w; p; p = p->parentWidget())
        if (qobject_cast<pelmora::ui::SpinEdit*>(p))
            return p;
    return w;
}

// Each test gets a freshly built window, and the unique_ptr deletes it when the test ends. No
// state from one test, such as focus, ticks or chart points, reaches the next.
class Form1Test : public ::testing::Test {
protected:
    // The window is built but not shown. Tests that depend on focus, mouse input or relayout after
    // a resize call showActive first.
    void SetUp() override { form = std::make_unique<TForm1>(); }
    void showActive() {
        form->show();
        form->activateWindow();
        // A fatal assertion in a helper only returns from the helper. The calling test goes on
        // after a failed activation unless it checks for the failure itself.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    std::unique_ptr<TForm1> form;
};

} // namespace

TEST_F(Form1Test, WindowCaptionAndClientArea) {
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Pelmora"));
    EXPECT_EQ(form->size(), QSize(718, 518));
    EXPECT_TRUE(form->isWindow());
    // families() lists the requested faces in order. startsWith only checks the first entry, so
    // fallback faces listed after "Segoe UI" are allowed.
    EXPECT_TRUE(form->font().families().startsWith(QStringLiteral("Segoe UI")));
    EXPECT_EQ(form->font().pixelSize(), 12);
}

// One row per control, checked in a single loop. The window is never shown here, so every geometry
// is the stored one and not a relaid-out one.
TEST_F(Form1Test, EveryControlHasItsStoredPlaceCaptionAndParent) {
    struct Row {
        const char* name;
        QWidget* widget;
        QWidget* parent;
        QRect geometry;
        const char* caption; // nullptr: no caption to check
    };
    TForm1& f = *form;
    const Row rows[] = {
        {"Panel2", f.Panel2, &f, {0, 0, 718, 105}, nullptr},
        {"Panel1", f.Panel1, &f, {0, 105, 718, 413}, nullptr},
        {"logSinValues", f.logSinValues, f.Panel1, {1, 1, 716, 160}, nullptr},
        {"Splitter1", f.Splitter1, f.Panel1, {1, 161, 716, 3}, nullptr},
        {"Panel3", f.Panel3, f.Panel1, {1, 164, 716, 21}, nullptr},
        {"Chart1", f.Chart1, f.Panel1, {1, 185, 716, 227}, nullptr},
        {"cbChartShowFloat",
         f.cbChartShowFloat,
         f.Panel3,
         {15, 2, 160, 17},
         "Show Trace Float - sin(x)"},
        {"cbChartShowInteger",
         f.cbChartShowInteger,
         f.Panel3,
         {199, 3, 204, 17},
         "Show Trace Integer - sin(x) * Amp"},
        {"edSinTableSize", f.edSinTableSize, f.Panel2, {17, 32, 121, 23}, nullptr},
        {"edSinBitDepth", f.edSinBitDepth, f.Panel2, {152, 32, 121, 23}, nullptr},
        {"seSinVerticalMidVal", f.seSinVerticalMidVal, f.Panel2, {283, 32, 121, 23}, nullptr},
        {"btnRecalc", f.btnRecalc, f.Panel2, {414, 30, 91, 25}, "Recalc"},
        {"cbAutoRecalc", f.cbAutoRecalc, f.Panel2, {414, 13, 97, 17}, "Auto-Recalc"},
        {"cbSinVerticalMidValMinusOne",
         f.cbSinVerticalMidValMinusOne,
         f.Panel2,
         {283, 59, 102, 17},
         "Mid-value - 1"},
        {"cbOnlyPositive",
         f.cbOnlyPositive,
         f.Panel2,
         {191, 83, 140, 17},
         "Pos or Neg values only"},
        {"lblTableSizePreset1024", f.lblTableSizePreset1024, f.Panel2, {17, 61, 24, 13}, "1024"},
        {"lblTableSizePreset2048", f.lblTableSizePreset2048, f.Panel2, {47, 61, 24, 13}, "2048"},
        {"lblTableSizePreset4096", f.lblTableSizePreset4096, f.Panel2, {77, 61, 24, 13}, "4096"},
        {"lblTableSizePreset8192", f.lblTableSizePreset8192, f.Panel2, {107, 61, 24, 13}, "8192"},
        {"lblBitDepthPreset8", f.lblBitDepthPreset8, f.Panel2, {152, 61, 6, 13}, "8"},
        {"lblBitDepthPreset10", f.lblBitDepthPreset10, f.Panel2, {164, 61, 12, 13}, "10"},
        {"lblBitDepthPreset12", f.lblBitDepthPreset12, f.Panel2, {182, 61, 12, 13}, "12"},
        {"lblBitDepthPreset14", f.lblBitDepthPreset14, f.Panel2, {200, 61, 12, 13}, "14"},
        {"lblBitDepthPreset16", f.lblBitDepthPreset16, f.Panel2, {217, 61, 12, 13}, "16"},
        {"lblBitDepthPreset24", f.lblBitDepthPreset24, f.Panel2, {236, 61, 12, 13}, "24"},
        {"lblBitDepthPreset32", f.lblBitDepthPreset32, f.Panel2, {254, 61, 12, 13}, "32"},
        {"rbGraphShowWithIntegerValues",
         f.rbGraphShowWithIntegerValues,
         f.Panel2,
         {17, 80, 84, 20},
         "INT values"},
        {"rbGraphShowWithFloatValues",
         f.rbGraphShowWithFloatValues,
         f.Panel2,
         {104, 80, 90, 20},
         "FLT values"},
        {"rbStrList", f.rbStrList, f.Panel2, {353, 80, 103, 20}, "List (index:val)"},
        {"rbStrArray", f.rbStrArray, f.Panel2, {464, 80, 63, 20}, "Array"},
        {"rbStrArrayPascal", f.rbStrArrayPascal, f.Panel2, {533, 80, 68, 20}, "Pascal"},
        {"rbStrArrayCpp", f.rbStrArrayCpp, f.Panel2, {607, 80, 68, 20}, "C/C++"},
        {"Label2", f.Label2, f.Panel2, {520, 13, 94, 15}, "Steps (theorical) : "},
        {"Label1", f.Label1, f.Panel2, {520, 26, 97, 15}, "Max (calculated) : "},
        {"Label3", f.Label3, f.Panel2, {520, 40, 99, 15}, "Center (specified) :"},
        {"Label5", f.Label5, f.Panel2, {520, 54, 95, 15}, "Min (calculated) : "},
    };
    for (const Row& row : rows) {
        // ASSERT rather than EXPECT, because every later line dereferences the pointer. The first
        // missing member ends the test.
        ASSERT_NE(row.widget, nullptr) << row.name;
        // The table name must equal the objectName, so a row that points at the wrong member fails
        // even when its geometry happens to match.
        EXPECT_EQ(row.widget->objectName(), QString::fromLatin1(row.name));
        EXPECT_EQ(row.widget->parentWidget(), row.parent) << row.name;
        // Labels size themselves to their text: with a fallback face wider than "Segoe UI" they
        // grow to the right of their stored width, never shrink below it.
        if (qobject_cast<QLabel*>(row.widget)) {
            // For a label only the top-left corner and the height are exact. Label2, stored as
            // (520, 13) 94 x 15, passes at 100 pixels wide but fails at 90 or when it is narrower
            // than its own sizeHint.
            const QRect g = row.widget->geometry();
            EXPECT_EQ(g.topLeft(), row.geometry.topLeft()) << row.name << " is at " << str(g);
            EXPECT_EQ(g.height(), row.geometry.height()) << row.name << " is at " << str(g);
            EXPECT_GE(g.width(), row.geometry.width()) << row.name << " is at " << str(g);
            EXPECT_GE(g.width(), row.widget->sizeHint().width()) << row.name << " is at " << str(g);
        } else {
            // Controls that are not labels keep exactly their stored rectangle.
            EXPECT_EQ(row.widget->geometry(), row.geometry)
                << row.name << " is at " << str(row.widget->geometry());
        }
        if (row.caption) {
            EXPECT_EQ(captionOf(row.widget), QString::fromLatin1(row.caption)) << row.name;
        }
        // isHidden is used rather than isVisible. The form is not shown in this test, so isVisible
        // would be false for every control; isHidden is true only for a control that was
        // explicitly hidden.
        EXPECT_TRUE(row.widget->isEnabled()) << row.name;
        EXPECT_FALSE(row.widget->isHidden()) << row.name;
    }
}

TEST_F(Form1Test, FigureLabelsSitAtX630WithTheirFonts) {
    struct Row {
        const char* name;
        QLabel* label;
        int top;
        QColor colour;
    };
    // The steps label uses the form's ordinary text colour. The three calculated and specified
    // figures are blue.
    const Row rows[] = {
        {"lblStepsCountTheorical", form->lblStepsCountTheorical, 13,
         form->palette().color(QPalette::WindowText)},
        {"lblSinVertMaxCalculated", form->lblSinVertMaxCalculated, 26, Qt::blue},
        {"lblSinVertCenter", form->lblSinVertCenter, 40, Qt::blue},
        {"lblSinVertMinCalculated", form->lblSinVertMinCalculated, 54, Qt::blue},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.label->parentWidget(), form->Panel2) << row.name;
        EXPECT_EQ(row.label->x(), 630) << row.name;
        EXPECT_EQ(row.label->y(), row.top) << row.name;
        EXPECT_EQ(row.label->height(), 15) << row.name;
        EXPECT_EQ(row.label->textFormat(), Qt::PlainText) << row.name << ": \"<center>\" is text";
        EXPECT_TRUE(row.label->font().bold()) << row.name;
        EXPECT_EQ(row.label->font().pixelSize(), 12) << row.name;
        EXPECT_EQ(row.label->palette().color(QPalette::WindowText), row.colour) << row.name;
    }
    // A figure label grows to the right with its text.
    TForm1::setFigureCaption(form->lblStepsCountTheorical, QStringLiteral("4294967296"));
    EXPECT_EQ(form->lblStepsCountTheorical->x(), 630);
    EXPECT_GE(form->lblStepsCountTheorical->width(),
              form->lblStepsCountTheorical->fontMetrics().horizontalAdvance(
                  QStringLiteral("4294967296")));
}

// The tag must equal the numeric value of the caption, for example "2048" gives 2048. toInt
// returns 0 for text that is not a number, so a non-numeric caption could only match a tag of 0.
TEST_F(Form1Test, PresetLabelsCarryTheirValueAsTagInSmallBlueText) {
    const pelmora::ui::ClickLabel* presets[] = {
        form->lblTableSizePreset1024, form->lblTableSizePreset2048, form->lblTableSizePreset4096,
        form->lblTableSizePreset8192, form->lblBitDepthPreset8,     form->lblBitDepthPreset10,
        form->lblBitDepthPreset12,    form->lblBitDepthPreset14,    form->lblBitDepthPreset16,
        form->lblBitDepthPreset24,    form->lblBitDepthPreset32};
    for (const auto* label : presets) {
        const std::string name = str(label->objectName());
        EXPECT_EQ(label->tag(), label->text().toInt()) << name;
        EXPECT_EQ(label->font().pixelSize(), 11) << name;
        EXPECT_FALSE(label->font().bold()) << name;
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::blue)) << name;
    }
}

TEST_F(Form1Test, InitialStateOfSettings) {
    // Values FormCreate leaves alone; the mid-value and the figures are derived by it.
    EXPECT_EQ(form->edSinTableSize->Value(), 1024);
    EXPECT_EQ(form->edSinBitDepth->Value(), 12);
    EXPECT_EQ(form->edSinTableSize->captionLabel()->text(), QStringLiteral("Sinus Table Size"));
    EXPECT_EQ(form->edSinBitDepth->captionLabel()->text(), QStringLiteral("Sinus Bit Depth (res)"));
    EXPECT_EQ(form->seSinVerticalMidVal->captionLabel()->text(),
              QStringLiteral("Vertical mid-value"));

    struct Check {
        const char* name;
        QAbstractButton* button;
        bool checked;
    };
    const Check checks[] = {
        {"cbAutoRecalc", form->cbAutoRecalc, true},
        {"cbSinVerticalMidValMinusOne", form->cbSinVerticalMidValMinusOne, true},
        {"cbOnlyPositive", form->cbOnlyPositive, false},
        {"cbChartShowInteger", form->cbChartShowInteger, true},
        {"cbChartShowFloat", form->cbChartShowFloat, false},
        {"rbStrList", form->rbStrList, false},
        {"rbStrArray", form->rbStrArray, true},
        {"rbStrArrayPascal", form->rbStrArrayPascal, true},
        {"rbStrArrayCpp", form->rbStrArrayCpp, false},
        {"rbGraphShowWithIntegerValues", form->rbGraphShowWithIntegerValues, true},
        {"rbGraphShowWithFloatValues", form->rbGraphShowWithFloatValues, false},
    };
    // rbStrArray and rbStrArrayPascal are both expected to be checked. That is consistent only
    // because they sit in different groups (20 and 30), as the table below requires.
    for (const Check& c : checks)
        EXPECT_EQ(c.button->isChecked(), c.checked) << c.name;

    struct Group {
        pelmora::ui::GroupedRadioButton* button;
        int group;
    };
    // Each group index pairs two buttons. Per the table above, exactly one of each pair is
    // checked: rbStrArray in 20, rbStrArrayPascal in 30 and rbGraphShowWithIntegerValues in 40.
    const Group groups[] = {{form->rbStrList, 20},
                            {form->rbStrArray, 20},
                            {form->rbStrArrayPascal, 30},
                            {form->rbStrArrayCpp, 30},
                            {form->rbGraphShowWithIntegerValues, 40},
                            {form->rbGraphShowWithFloatValues, 40}};
    for (const Group& g : groups)
        EXPECT_EQ(g.button->groupIndex(), g.group) << str(g.button->objectName());

    // Neither flag is set, so the push button never takes the default-button role.
    EXPECT_FALSE(form->btnRecalc->isDefault());
    EXPECT_FALSE(form->btnRecalc->autoDefault());
}

TEST_F(Form1Test, ChartTracesActionsAndMenuAtStart) {
    // Series1 sits at index 0 and Series2 at index 1. The trace tests show that Series1 is the
    // integer trace and Series2 the float trace.
    EXPECT_EQ(form->Series1, form->Chart1->GetSeries(0));
    EXPECT_EQ(form->Series2, form->Chart1->GetSeries(1));
    // Both traces start active even though the float action starts unchecked. A trace only follows
    // its action once an action executes, as the space-bar test shows.
    EXPECT_TRUE(form->Series1->Active());
    EXPECT_TRUE(form->Series2->Active());
    EXPECT_EQ(form->Chart1->popupMenu(), form->PopupMenu1);

    EXPECT_EQ(form->ActChartShowTraceFloat->Caption(), QStringLiteral("Show Trace Float"));
    EXPECT_EQ(form->ActChartShowTraceInteger->Caption(), QStringLiteral("Show Trace Integer"));
    EXPECT_FALSE(form->ActChartShowTraceFloat->Checked());
    EXPECT_TRUE(form->ActChartShowTraceInteger->Checked());
    EXPECT_EQ(form->ActChartShowTraceFloat->parent(), form->ActionList1);
    EXPECT_EQ(form->ActChartShowTraceInteger->parent(), form->ActionList1);

    // Exactly two items, in this order: the float item first, then the integer item. Their text
    // and check marks come from the actions they are bound to.
    const QList<QAction*> items = form->PopupMenu1->actions();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0], form->ChartShowTraceFloat1);
    EXPECT_EQ(items[1], form->ChartShowTraceInteger1);
    EXPECT_EQ(items[0]->text(), QStringLiteral("Show Trace Float"));
    EXPECT_EQ(items[1]->text(), QStringLiteral("Show Trace Integer"));
    EXPECT_FALSE(items[0]->isChecked());
    EXPECT_TRUE(items[1]->isChecked());
}

TEST_F(Form1Test, RightClickOnTheChartOpensPopupMenu1) {
    showActive();
    QWidget* viewport = form->Chart1->viewport();
    const QPoint at(100, 100);
    // A synthetic mouse context-menu event at (100, 100) in viewport coordinates. The global
    // position is derived from the same point, so the popup opens where a real right-click there
    // would open it.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &event);
    EXPECT_TRUE(form->PopupMenu1->isVisible());
    // The popup is closed so that it is not left open over the window when the form is destroyed.
    form->PopupMenu1->close();
}

TEST_F(Form1Test, FocusStartsInTheListingPane) {
    showActive();
    // Focus starts in the listing pane, even though that pane is the last stop of the tab cycle.
    EXPECT_EQ(QApplication::focusWidget(), form->logSinValues);
}

// Starting in logSinValues, fourteen Tabs must visit this list and wrap back to logSinValues. The
// unchecked radio buttons rbStrList, rbStrArrayCpp and rbGraphShowWithFloatValues must never
// receive focus.
TEST_F(Form1Test, TabVisitsControlsInStoredOrderAndOnlyCheckedRadioButtons) {
    showActive();
    TForm1& f = *form;
    const std::vector<QWidget*> expected = {
        f.Chart1,         f.cbChartShowFloat, f.cbChartShowInteger,  f.edSinTableSize,
        f.edSinBitDepth,  f.btnRecalc,        f.seSinVerticalMidVal, f.cbSinVerticalMidValMinusOne,
        f.rbStrArray,     f.rbStrArrayPascal, f.cbAutoRecalc,        f.rbGraphShowWithIntegerValues,
        f.cbOnlyPositive, f.logSinValues};
    // The walk is only meaningful from the documented start, so a wrong start ends the test here.
    ASSERT_EQ(QApplication::focusWidget(), f.logSinValues);
    for (QWidget* next : expected) {
        // The key goes to whichever widget holds focus now, and that may be a spin edit's inner
        // editor, not the SpinEdit itself.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(focusOwner(QApplication::focusWidget()), next)
            << "expected " << str(next->objectName()) << ", got "
            << str(focusOwner(QApplication::focusWidget())->objectName());
    }
    // Shift+Tab walks back.
    for (auto it = expected.rbegin() + 1; it != expected.rend(); ++it) {
        // After the forward loop focus is back on logSinValues, the last entry. So the backward
        // walk starts at the second-to-last entry (cbOnlyPositive) and takes thirteen steps,
        // ending at Chart1.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(focusOwner(QApplication::focusWidget()), *it)
            << "expected " << str((*it)->objectName()) << ", got "
            << str(focusOwner(QApplication::focusWidget())->objectName());
    }
}

// The chart height is Panel1's height minus 186 (2 bevel + 160 + 3 + 21), clamped at 0. For 718 x
// 518 that is 413 − 186 = 227; for 718 x 300 it is 195 − 186 = 9; for 718 x 290 it would be −1, so
// 0. A 718 x 60 window leaves Panel1 at height 0 while Panel2 keeps all 105 pixels.
TEST_F(Form1Test, ResizingMovesOnlyTheLowerBandAndStretchesOnlyTheChart) {
    struct Case {
        QSize window;
        QRect panel1;
        QRect chart;
    };
    // Panel1's aligned children live inside its one-pixel bevel: 160 + 3 + 21 above the chart.
    const Case cases[] = {
        {{718, 518}, {0, 105, 718, 413}, {1, 185, 716, 227}},
        {{900, 700}, {0, 105, 900, 595}, {1, 185, 898, 409}},
        {{718, 300}, {0, 105, 718, 195}, {1, 185, 716, 9}},
        {{718, 290}, {0, 105, 718, 185}, {1, 185, 716, 0}},
        {{400, 150}, {0, 105, 400, 45}, {1, 185, 398, 0}},
        {{718, 60}, {0, 105, 718, 0}, {1, 185, 716, 0}},
    };
    showActive();
    for (const Case& c : cases) {
        form->resize(c.window);
        // Lets any relayout queued by the resize run before the geometries are read.
        QApplication::processEvents();
        const std::string input =
            "window " + std::to_string(c.window.width()) + "x" + std::to_string(c.window.height());
        EXPECT_EQ(form->Panel2->geometry(), QRect(0, 0, c.window.width(), 105)) << input;
        EXPECT_EQ(form->Panel1->geometry(), c.panel1)
            << input << ": Panel1 " << str(form->Panel1->geometry());
        // The listing pane only widens: its height stays 160 at every window size, so all extra
        // height goes to the chart.
        EXPECT_EQ(form->logSinValues->geometry(), QRect(1, 1, c.window.width() - 2, 160)) << input;
        EXPECT_EQ(form->Splitter1->geometry(), QRect(1, 161, c.window.width() - 2, 3)) << input;
        EXPECT_EQ(form->Panel3->geometry(), QRect(1, 164, c.window.width() - 2, 21)) << input;
        EXPECT_EQ(form->Chart1->geometry(), c.chart)
            << input << ": Chart1 " << str(form->Chart1->geometry());
        // Nothing inside the top band or the strip moves.
        EXPECT_EQ(form->btnRecalc->geometry(), QRect(414, 30, 91, 25)) << input;
        EXPECT_EQ(form->cbChartShowInteger->geometry(), QRect(199, 3, 204, 17)) << input;
    }
}

TEST_F(Form1Test, SplitterCannotMakeTheListingTallerThan359) {
    showActive();
    // A press inside the 3-pixel splitter at its y 1 starts a drag. The limit is read while the
    // drag is active.
    QTest::mousePress(form->Splitter1, Qt::LeftButton, {}, QPoint(100, 1));
    EXPECT_TRUE(form->Splitter1->isDragging());
    EXPECT_EQ(form->Splitter1->maximumLimit(), 359);
    // Releasing ends the drag, so the splitter is not left grabbing the mouse when the test
    // finishes.
    QTest::mouseRelease(form->Splitter1, Qt::LeftButton, {}, QPoint(100, 1));
}

// Each step clicks a trace check box or picks a trace menu item; after it, for each trace the
// action, the check box, the menu item and the trace's visibility agree, and no point changed.
TEST_F(Form1Test, TraceCheckBoxesMenuItemsAndActionsStayEqual) {
    enum class Step { ClickFloatBox, ClickIntegerBox, PickFloatItem, PickIntegerItem };
    struct Case {
        Step step;
        const char* name;
        bool floatOn;
        bool integerOn;
    };
    // The steps are cumulative, starting from float off and integer on. A box click and a menu
    // pick each flip exactly one trace, for example the first step goes (off, on) → (on, on). The
    // "both off" step shows that the two traces may both be hidden at once.
    const Case steps[] = {
        {Step::ClickFloatBox, "tick Show Trace Float", true, true},
        {Step::PickIntegerItem, "pick Show Trace Integer", true, false},
        {Step::PickIntegerItem, "pick Show Trace Integer again", true, true},
        {Step::ClickFloatBox, "untick Show Trace Float", false, true},
        {Step::ClickIntegerBox, "untick Show Trace Integer: both off", false, false},
        {Step::PickFloatItem, "pick Show Trace Float", true, false},
        {Step::ClickIntegerBox, "tick Show Trace Integer", true, true},
        {Step::PickFloatItem, "pick Show Trace Float off", false, true},
    };
    showActive();
    TForm1& f = *form;
    // Eight distinct points per trace: the integer trace gets y 0, 100, …, 700 and the float trace
    // gets y 0, 0.125, …, 0.875.
    for (int i = 0; i < 8; ++i) {
        f.Series1->AddXY(i, 100 * i);
        f.Series2->AddXY(i, i / 8.0);
    }
    // Snapshots taken before any toggling, so each step can prove that hiding or showing a trace
    // never alters its data.
    const std::vector<QPointF> integerPoints = f.Series1->points();
    const std::vector<QPointF> floatPoints = f.Series2->points();

    for (const Case& c : steps) {
        switch (c.step) {
        case Step::ClickFloatBox:
            // The click lands near the left edge of the box, inside its 17-pixel height. The box
            // toggles itself first and then emits clicked, which runs the action.
            QTest::mouseClick(f.cbChartShowFloat, Qt::LeftButton, {}, QPoint(6, 8));
            break;
        case Step::ClickIntegerBox:
            QTest::mouseClick(f.cbChartShowInteger, Qt::LeftButton, {}, QPoint(6, 8));
            break;
        case Step::PickFloatItem:
            // trigger() emits triggered() just as picking the item from the open popup would,
            // without having to show the menu.
            f.ChartShowTraceFloat1->trigger();
            break;
        case Step::PickIntegerItem:
            f.ChartShowTraceInteger1->trigger();
            break;
        }
        // All four views of one trace must agree after every step: the action, the check box, the
        // menu item and the series' Active flag.
        EXPECT_EQ(f.ActChartShowTraceFloat->Checked(), c.floatOn) << c.name;
        EXPECT_EQ(f.cbChartShowFloat->isChecked(), c.floatOn) << c.name;
        EXPECT_EQ(f.ChartShowTraceFloat1->isChecked(), c.floatOn) << c.name;
        EXPECT_EQ(f.Series2->Active(), c.floatOn) << c.name;
        EXPECT_EQ(f.ActChartShowTraceInteger->Checked(), c.integerOn) << c.name;
        EXPECT_EQ(f.cbChartShowInteger->isChecked(), c.integerOn) << c.name;
        EXPECT_EQ(f.ChartShowTraceInteger1->isChecked(), c.integerOn) << c.name;
        EXPECT_EQ(f.Series1->Active(), c.integerOn) << c.name;
        EXPECT_EQ(f.Series1->points(), integerPoints) << c.name;
        EXPECT_EQ(f.Series2->points(), floatPoints) << c.name;
        // Bound check boxes keep their own longer captions; only menu items take the action's
        // caption.
        EXPECT_EQ(f.cbChartShowFloat->text(), QStringLiteral("Show Trace Float - sin(x)"))
            << c.name;
        EXPECT_EQ(f.cbChartShowInteger->text(), QStringLiteral("Show Trace Integer - sin(x) * Amp"))
            << c.name;
    }
}

// The space bar on a focused check box toggles it and emits clicked(), the same signal a mouse
// click sends, so the integer action executes and every view of it goes off.
TEST_F(Form1Test, SpaceBarOnATraceCheckBoxActsLikeAClick) {
    showActive();
    form->cbChartShowInteger->setFocus();
    QTest::keyClick(form->cbChartShowInteger, Qt::Key_Space);
    EXPECT_FALSE(form->ActChartShowTraceInteger->Checked());
    EXPECT_FALSE(form->cbChartShowInteger->isChecked());
    EXPECT_FALSE(form->ChartShowTraceInteger1->isChecked());
    // The integer trace is hidden because its action is now off.
    EXPECT_FALSE(form->Series1->Active());
    // The other trace follows its own action, which is off.
    EXPECT_FALSE(form->Series2->Active());
}

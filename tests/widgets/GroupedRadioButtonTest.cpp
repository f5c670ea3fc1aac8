// Radio buttons grouped by parent and group index, on real widgets: code and user checking,
// the single click callback, arrow-key focus moves, Tab stops and disabled buttons.
#include "GroupedRadioButton.h"
#include "ErrorReport.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace pelmora::ui {
namespace {

// The shape of the window's value-type and listing-form rows: an edit box, group 20 ("List",
// "Array"), group 30 ("Pascal", "C/C++"), another edit box, all on one panel.
class GroupedRadioButtonTest : public ::testing::Test {
protected:
    // Widgets are created in the order before, list, array, pascal, cpp, after. Qt's default Tab
    // order follows creation order among siblings, and the Tab tests rely on that.
    void SetUp() override {
        ErrorReport::setHandler([this](const QString& m) { reports << m; });
        window.resize(400, 100);
        before = new QLineEdit(&window);
        before->setGeometry(0, 0, 60, 20);
        list = new GroupedRadioButton(QStringLiteral("List (index:val)"), 20, &window);
        array = new GroupedRadioButton(QStringLiteral("Array"), 20, &window);
        pascal = new GroupedRadioButton(QStringLiteral("Pascal"), 30, &window);
        cpp = new GroupedRadioButton(QStringLiteral("C/C++"), 30, &window);
        after = new QLineEdit(&window);
        int x = 70;
        // Buttons are placed at x 70, 145, 220 and 295, y 40, each 70 by 20.
        for (GroupedRadioButton* b : buttons()) {
            b->setGeometry(x, 40, 70, 20);
            x += 75;
        }
        after->setGeometry(0, 70, 60, 20);
        // The stored state first, then the callbacks: loading runs nothing.
        array->setChecked(true);
        pascal->setChecked(true);
        // Each lambda captures its own button, so clicks counts per button. Buttons never clicked
        // have no map entry.
        for (GroupedRadioButton* b : buttons())
            b->setOnClick([this, b] { ++clicks[b]; });
        window.show();
        window.activateWindow();
        // Focus and key events reach only the active window, so the arrow and Tab tests need it
        // active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // Every test starts with focus in the first edit box.
        before->setFocus(Qt::OtherFocusReason);
    }
    void TearDown() override { ErrorReport::resetHandler(); }

    // A fixed order of list, array, pascal, cpp, shared by state() and clickCounts() so their
    // digit strings line up.
    std::array<GroupedRadioButton*, 4> buttons() const { return {list, array, pascal, cpp}; }

    // "L A P C": checked state of list, array, pascal, cpp as 1/0.
    std::string state() const {
        std::string s;
        for (GroupedRadioButton* b : buttons())
            s += b->Checked() ? '1' : '0';
        return s;
    }
    std::string clickCounts() const {
        std::string s;
        // count() is checked first because at() throws for a button never clicked, and operator[]
        // cannot be used in a const method.
        for (GroupedRadioButton* b : buttons())
            s += std::to_string(clicks.count(b) ? clicks.at(b) : 0);
        return s;
    }

    QWidget window;
    QLineEdit* before = nullptr;
    QLineEdit* after = nullptr;
    GroupedRadioButton* list = nullptr;
    GroupedRadioButton* array = nullptr;
    GroupedRadioButton* pascal = nullptr;
    GroupedRadioButton* cpp = nullptr;
    std::map<GroupedRadioButton*, int> clicks;
    QStringList reports;
};

TEST_F(GroupedRadioButtonTest, LoadingRanNothingAndGroupIndexIsKept) {
    // Array and pascal were checked in SetUp before any callback existed, hence "0110" with no
    // clicks.
    EXPECT_EQ(state(), "0110");
    EXPECT_EQ(clickCounts(), "0000");
    EXPECT_EQ(list->groupIndex(), 20);
    EXPECT_EQ(cpp->groupIndex(), 30);
    // Qt's own exclusivity would treat all four siblings of one parent as a single group. With it
    // off, one checked button per group index is possible, as "0110" shows.
    EXPECT_FALSE(list->autoExclusive());
}

TEST_F(GroupedRadioButtonTest, SetCheckedFromCode) {
    struct Case {
        const char* name;
        std::function<void()> act;
        const char* state;
        const char* clicks;
    };
    // Each case starts from "0110". Checking list unchecks array, its group-20 partner, and runs
    // list's callback once ("1010", "1000"). Checking a checked button, or unchecking, runs
    // nothing. Checking cpp unchecks pascal and leaves group 20 alone ("0101").
    const Case cases[] = {
        {"check unchecked List", [this] { list->setChecked(true); }, "1010", "1000"},
        {"check already checked Array", [this] { array->setChecked(true); }, "0110", "0000"},
        {"uncheck Array", [this] { array->setChecked(false); }, "0010", "0000"},
        {"uncheck unchecked List", [this] { list->setChecked(false); }, "0110", "0000"},
        {"check C/C++, other group untouched", [this] { cpp->setChecked(true); }, "0101", "0001"},
    };
    for (const Case& c : cases) {
        // Reset to the stored state silently.
        for (GroupedRadioButton* b : buttons())
            b->setChecked(false);
        // Unchecking runs no callback, so the loop above is silent. Checking goes through the
        // base-class setter, which bypasses the class's own handling and its callback.
        array->QAbstractButton::setChecked(true);
        pascal->QAbstractButton::setChecked(true);
        clicks.clear();
        c.act();
        EXPECT_EQ(state(), c.state) << c.name;
        EXPECT_EQ(clickCounts(), c.clicks) << c.name;
    }
}

TEST_F(GroupedRadioButtonTest, CallbackRunsAfterTheGroupIsUpdatedAndDirectlyFromCode) {
    std::string seen;
    // The callback records the states it sees, then throws.
    list->setOnClick([&] {
        seen = state();
        throw std::runtime_error("from the handler");
    });
    // From code, the callback runs inside setChecked and its exception reaches the caller instead
    // of the error report. The recorded "1010" shows array was already unchecked when the callback
    // ran.
    EXPECT_THROW(list->setChecked(true), std::runtime_error);
    EXPECT_EQ(seen, "1010");
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(GroupedRadioButtonTest, MouseClickChecksOnceAndCheckedButtonRaisesNothing) {
    QTest::mouseClick(list, Qt::LeftButton);
    EXPECT_EQ(state(), "1010");
    EXPECT_EQ(clickCounts(), "1000");
    // A second click on the checked list leaves it checked and runs no callback.
    QTest::mouseClick(list, Qt::LeftButton);
    EXPECT_EQ(state(), "1010") << "clicking a checked button does not uncheck it";
    EXPECT_EQ(clickCounts(), "1000");
    // Pascal is already checked, so no callback runs.
    QTest::mouseClick(pascal, Qt::LeftButton);
    EXPECT_EQ(clickCounts(), "1000");
    QTest::mouseClick(array, Qt::LeftButton);
    EXPECT_EQ(state(), "0110");
    EXPECT_EQ(clickCounts(), "1100");
}

TEST_F(GroupedRadioButtonTest, MousePressAloneChecksThroughTheFocus) {
    // The press alone gives cpp focus, and gaining focus checks it. The release then adds no
    // second callback.
    QTest::mousePress(cpp, Qt::LeftButton);
    EXPECT_TRUE(cpp->hasFocus());
    EXPECT_EQ(state(), "0101");
    EXPECT_EQ(clickCounts(), "0001");
    QTest::mouseRelease(cpp, Qt::LeftButton);
    EXPECT_EQ(clickCounts(), "0001");
}

TEST_F(GroupedRadioButtonTest, ArrowKeysMoveFocusWithinTheParentAndCheck) {
    struct Step {
        Qt::Key key;
        QWidget* focus;
        const char* state;
        const char* clicks;
    };
    array->setFocus(Qt::TabFocusReason);
    // Steps run in order, each from where the last one left focus. Right goes to pascal, already
    // checked. Down goes to cpp, checking it and unchecking pascal. Left goes back to pascal. Up
    // goes to array, already checked. Left goes to list, which takes group 20 from array. Up from
    // list moves to the edit box before it and changes nothing.
    const Step steps[] = {
        {Qt::Key_Right, pascal, "0110", "0000"}, // already checked: nothing
        {Qt::Key_Down, cpp, "0101", "0001"},     {Qt::Key_Left, pascal, "0110", "0011"},
        {Qt::Key_Up, array, "0110", "0011"},     {Qt::Key_Left, list, "1010", "1011"},
        {Qt::Key_Up, before, "1010", "1011"},
    };
    int i = 0;
    for (const Step& s : steps) {
        // Sending to the current focus widget makes each step start where the previous one moved
        // focus.
        QTest::keyClick(QApplication::focusWidget(), s.key);
        EXPECT_EQ(QApplication::focusWidget(), s.focus) << "step " << i;
        EXPECT_EQ(state(), s.state) << "step " << i;
        EXPECT_EQ(clickCounts(), s.clicks) << "step " << i;
        ++i;
    }
}

// elsewhere is created between first and last but on another panel, so it sits between them in
// creation order; the wrap must skip it.
TEST(GroupedRadioButtonWrapTest, ArrowKeysWrapAroundTheParentAndSkipOtherParents) {
    QWidget window;
    QWidget panelA(&window);
    QWidget panelB(&window);
    panelA.setGeometry(0, 0, 200, 30);
    panelB.setGeometry(0, 40, 200, 30);
    GroupedRadioButton first(QStringLiteral("first"), 1, &panelA);
    QLineEdit elsewhere(&panelB);
    GroupedRadioButton last(QStringLiteral("last"), 1, &panelA);
    first.setGeometry(0, 0, 80, 20);
    last.setGeometry(90, 0, 80, 20);
    // first is checked before last gets its callback, so lastClicks counts only the arrow move.
    first.setChecked(true);
    int lastClicks = 0;
    last.setOnClick([&] { ++lastClicks; });
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    first.setFocus(Qt::TabFocusReason);
    // Left from the parent's first button wraps to the last one, which checks last and unchecks
    // first, both being in group 1.
    QTest::keyClick(&first, Qt::Key_Left);
    EXPECT_TRUE(last.hasFocus()) << "Left from the first wraps to the last";
    EXPECT_TRUE(last.Checked());
    EXPECT_FALSE(first.Checked());
    EXPECT_EQ(lastClicks, 1);
    QTest::keyClick(&last, Qt::Key_Right);
    EXPECT_TRUE(first.hasFocus()) << "Right from the last wraps to the first";
    EXPECT_TRUE(first.Checked());
}

TEST_F(GroupedRadioButtonTest, TabStopsOnlyOnTheCheckedButtonOfEachGroup) {
    // Each call restarts from before and records the three widgets that Tab reaches next.
    auto tabChain = [this] {
        std::vector<QWidget*> chain;
        before->setFocus(Qt::OtherFocusReason);
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            chain.push_back(QApplication::focusWidget());
        }
        return chain;
    };
    // Only the checked button of each group takes Tab focus: unchecked ones have ClickFocus,
    // checked ones StrongFocus.
    EXPECT_EQ(tabChain(), (std::vector<QWidget*>{array, pascal, after}));
    EXPECT_EQ(list->focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(array->focusPolicy(), Qt::StrongFocus);

    // Checking cpp moves group 30's Tab stop from pascal to cpp. This call is the only one counted
    // ("0001"), so the Tab that lands on cpp runs nothing.
    cpp->setChecked(true);
    EXPECT_EQ(tabChain(), (std::vector<QWidget*>{array, cpp, after}));
    EXPECT_EQ(pascal->focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(clickCounts(), "0001") << "Tab onto a checked button raises nothing";
}

TEST_F(GroupedRadioButtonTest, SpaceReleasedOnAFocusedUncheckedButtonChecksIt) {
    // Focus comes first, then the uncheck, so array is focused while no button of group 20 is
    // checked.
    array->setFocus(Qt::TabFocusReason);
    array->setChecked(false);
    ASSERT_TRUE(array->hasFocus());
    // The button acts on the Space release, so the press alone leaves array unchecked.
    QTest::keyPress(array, Qt::Key_Space);
    EXPECT_FALSE(array->Checked()) << "checks on release, not on press";
    QTest::keyRelease(array, Qt::Key_Space);
    EXPECT_TRUE(array->Checked());
    EXPECT_EQ(clickCounts(), "0100");
}

TEST_F(GroupedRadioButtonTest, DisabledButtonsTakeNoInputAndKeepTheirState) {
    // Both group-20 buttons are disabled, one checked and one not.
    list->setEnabled(false);
    array->setEnabled(false);
    QTest::mouseClick(list, Qt::LeftButton);
    QTest::mouseClick(array, Qt::LeftButton);
    QTest::keyClick(array, Qt::Key_Space);
    EXPECT_EQ(state(), "0110");
    EXPECT_EQ(clickCounts(), "0000");
    // A disabled button takes no focus from a click.
    EXPECT_FALSE(list->hasFocus());

    before->setFocus(Qt::OtherFocusReason);
    // Tab from before passes list and the disabled array and lands on pascal.
    QTest::keyClick(before, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), pascal) << "Tab skips the disabled checked button";
    array->setEnabled(true);
    EXPECT_TRUE(array->Checked());
}

TEST_F(GroupedRadioButtonTest, ExceptionFromAUserCheckIsReportedOnceAndTheGroupStaysUsable) {
    // This replaces list's counting callback, so list's count stays at 0 afterwards.
    list->setOnClick([] { throw std::runtime_error("Invalid floating point operation"); });
    QTest::mouseClick(list, Qt::LeftButton);
    // From a user click, the exception goes to the error report once, and list stays checked.
    EXPECT_EQ(reports, QStringList{QStringLiteral("Invalid floating point operation")});
    EXPECT_EQ(state(), "1010");
    // The group still works: array takes group 20 back and its callback runs.
    QTest::mouseClick(array, Qt::LeftButton);
    EXPECT_EQ(state(), "0110");
    EXPECT_EQ(clickCounts(), "0100");
    EXPECT_EQ(reports.size(), 1);
}

} // namespace
} // namespace pelmora::ui

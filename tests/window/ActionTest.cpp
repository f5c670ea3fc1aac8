// Action on its own: binding, the Checked write that updates bound controls, and execution
// from a check box click or a menu pick.
#include "Action.h"
#include "ErrorReport.h"

#include <QAction>
#include <QCheckBox>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

using pelmora::ui::Action;
using pelmora::ui::ErrorReport;

// Each case builds a fresh action, box and item, so binding starts from the states set just before
// it. The box ends ticked when either flag is set, so only the false/false case leaves it
// unticked, and its caption is never replaced. The menu item instead takes the action's caption,
// becomes checkable and copies Checked exactly.
TEST(ActionBinding, CheckBoxKeepsCaptionAndTickMenuItemTakesActionState) {
    struct Case {
        bool actionChecked;
        bool boxTicked;
        bool boxAfter;
    };
    // A ticked box stays ticked; an unticked one takes the action's Checked.
    const Case cases[] = {
        {false, false, false}, {true, false, true}, {false, true, true}, {true, true, true}};
    for (const Case& c : cases) {
        Action action(QStringLiteral("Show Trace"));
        action.setChecked(c.actionChecked);
        QCheckBox box(QStringLiteral("Show Trace - own caption"));
        box.setChecked(c.boxTicked);
        QAction item;
        action.bindCheckBox(&box);
        action.bindMenuItem(&item);
        // Labels every expectation with its case; std::to_string of a bool gives 0 or 1.
        const std::string input =
            "action " + std::to_string(c.actionChecked) + ", box " + std::to_string(c.boxTicked);
        EXPECT_EQ(box.isChecked(), c.boxAfter) << input;
        EXPECT_EQ(box.text(), QStringLiteral("Show Trace - own caption")) << input;
        EXPECT_EQ(item.text(), QStringLiteral("Show Trace")) << input;
        EXPECT_TRUE(item.isCheckable()) << input;
        EXPECT_EQ(item.isChecked(), c.actionChecked) << input;
    }
}

// The counter shows that writing Checked moves every bound control yet never runs the execute
// handler.
TEST(ActionChecked, NewValueMovesBoundControlsWithoutExecuting) {
    Action action(QStringLiteral("A"));
    QCheckBox box(QStringLiteral("box"));
    QAction item;
    action.bindCheckBox(&box);
    action.bindMenuItem(&item);
    int runs = 0;
    action.setOnExecute([&](Action*) { ++runs; });

    action.setChecked(true);
    EXPECT_TRUE(action.Checked());
    EXPECT_TRUE(box.isChecked());
    EXPECT_TRUE(item.isChecked());
    action.setChecked(true); // same value: nothing happens
    action.setChecked(false);
    EXPECT_FALSE(box.isChecked());
    EXPECT_FALSE(item.isChecked());
    EXPECT_EQ(runs, 0);

    // A control that already shows the new value is left alone.
    box.setChecked(true);
    // Checked changes from false to true here, so the action does write, and the already ticked
    // box must end as it was.
    action.setChecked(true);
    EXPECT_TRUE(box.isChecked());
    EXPECT_TRUE(item.isChecked());
}

TEST(ActionExecute, ClickTogglesBoxFirstAndMenuPickLeavesMarkToTheAction) {
    Action action(QStringLiteral("A"));
    QCheckBox box(QStringLiteral("box"));
    box.resize(100, 20);
    QAction item;
    action.bindCheckBox(&box);
    action.bindMenuItem(&item);
    Action* sender = nullptr;
    bool boxSeenByHandler = false;
    // Starts true so that the false seen after the click proves the handler ran and recorded the
    // item.
    bool itemSeenByHandler = true;
    action.setOnExecute([&](Action* s) {
        sender = s;
        boxSeenByHandler = box.isChecked();
        itemSeenByHandler = item.isChecked();
        // The handler, not the action, flips Checked; that write is what updates the box and the
        // item.
        s->setChecked(!s->Checked());
    });

    // The point lies inside the 100 by 20 box, so the click toggles the box and then executes the
    // action.
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(6, 10));
    EXPECT_EQ(sender, &action);
    EXPECT_TRUE(boxSeenByHandler) << "the box toggles itself before the action executes";
    EXPECT_FALSE(itemSeenByHandler);
    EXPECT_TRUE(action.Checked());
    EXPECT_TRUE(box.isChecked());
    EXPECT_TRUE(item.isChecked());

    // QAction::trigger would toggle a checkable action's own mark, but the handler must still see
    // true here, so the mark moves only through the handler's setChecked.
    item.trigger();
    EXPECT_TRUE(itemSeenByHandler) << "the item must not toggle its own mark";
    EXPECT_FALSE(action.Checked());
    EXPECT_FALSE(box.isChecked());
    EXPECT_FALSE(item.isChecked());

    // An action whose handler does nothing leaves the item's mark where it was.
    action.setOnExecute([](Action*) {});
    item.trigger();
    EXPECT_FALSE(item.isChecked());
}

// Both the click and the menu pick execute the throwing handler, so two reports arrive.
// resetHandler runs before the assertions so that a failed ASSERT cannot leave the handler holding
// a reference to the local list.
TEST(ActionExecute, ExceptionFromHandlerReachesTheErrorReport) {
    QStringList reports;
    ErrorReport::setHandler([&](const QString& message) { reports << message; });
    Action action(QStringLiteral("A"));
    QCheckBox box(QStringLiteral("box"));
    box.resize(100, 20);
    QAction item;
    action.bindCheckBox(&box);
    action.bindMenuItem(&item);
    action.setOnExecute([](Action*) { throw std::runtime_error("trace failed"); });
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(6, 10));
    item.trigger();
    ErrorReport::resetHandler();
    ASSERT_EQ(reports.size(), 2);
    EXPECT_TRUE(reports[0].contains(QStringLiteral("trace failed"))) << reports[0].toStdString();
    // Checked stays false because the handler throws before it can call setChecked.
    EXPECT_FALSE(action.Checked());
}

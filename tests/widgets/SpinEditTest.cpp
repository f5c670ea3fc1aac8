// The integer spin edit on a real widget: value parsing, writes from code, the keys, the
// wheel, the arrow buttons with auto-repeat, paste and cut, focus look and the caption label.
#include "SpinEdit.h"
#include "ErrorReport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QWheelEvent>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace pelmora::ui {
namespace {

// The two edges of the int32 range, for the overflow and clamping cases.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

class SpinEditTest : public ::testing::Test {
protected:
    // The box sits at (17, 32), 121 by 23. The caption test derives its label positions from these
    // figures.
    void SetUp() override {
        ErrorReport::setHandler([this](const QString& m) { reports << m; });
        window.resize(300, 120);
        spin = new SpinEdit(&window);
        spin->setGeometry(17, 32, 121, 23);
        spin->setOnChange([this] { ++changes; });
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void TearDown() override { ErrorReport::resetHandler(); }

    // Puts text in the box without running anything, the cursor at its end.
    void load(const QString& text) {
        // Detaching the callback while writing keeps the load uncounted, and changes is zeroed
        // after reattaching. QLineEdit::setText leaves the cursor at the end, which the Delete and
        // paste cases rely on.
        spin->setOnChange(nullptr);
        spin->editor()->setText(text);
        spin->setOnChange([this] { ++changes; });
        changes = 0;
    }

    void wheel(QWidget* target, int deltaY) {
        // The event goes to the middle of the target.
        const QPointF pos(target->width() / 2.0, target->height() / 2.0);
        // Only a vertical angle delta is set; 120 is one wheel notch in Qt's units.
        QWheelEvent event(pos, target->mapToGlobal(pos), QPoint(), QPoint(0, deltaY), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent delivers at once, so the text can be checked right after.
        QApplication::sendEvent(target, &event);
    }

    QWidget window;
    SpinEdit* spin = nullptr;
    int changes = 0;
    QStringList reports;
};

TEST_F(SpinEditTest, ValueReadsTheTrimmedTextAsInt32) {
    struct Case {
        const char* text;
        std::int32_t value;
    };
    // The text is trimmed and must then be one decimal int32 as a whole. "007" reads 7, while
    // "12abc", "1 2", "1e3", "0x10" and values just outside the range all read 0, with no
    // clamping.
    const Case cases[] = {
        {" 12 ", 12},
        {"", 0},
        {"   ", 0},
        {"abc", 0},
        {"12abc", 0},
        {"1 2", 0},
        {"2147483648", 0},
        {"-2147483649", 0},
        {"2147483647", kMax},
        {"-2147483648", kMin},
        {"-5", -5},
        {"007", 7},
        {"0", 0},
        {"1e3", 0},
        {"0x10", 0},
    };
    for (const Case& c : cases) {
        load(QString::fromLatin1(c.text));
        EXPECT_EQ(spin->Value(), c.value) << "text \"" << c.text << '"';
        // Reading the value never counts as a change.
        EXPECT_EQ(changes, 0) << "reading ran the callback for \"" << c.text << '"';
    }
}

TEST_F(SpinEditTest, SetValueRunsTheCallbackOnlyWhenTheTextChanges) {
    struct Case {
        const char* before;
        std::int32_t value;
        const char* after;
        int changes;
    };
    // setValue writes the plain decimal text and runs the callback only if that text differs.
    // "012" set to 12 gives "12" and one call although the value is the same; "12" set to 12 gives
    // none.
    const Case cases[] = {
        {"12", 12, "12", 0},
        {"012", 12, "12", 1},
        {" 12", 12, "12", 1},
        {"", 0, "0", 1},
        {"5", -5, "-5", 1},
        {"abc", 0, "0", 1},
        {"0", kMin, "-2147483648", 1},
        {"2147483647", kMax, "2147483647", 0},
    };
    for (const Case& c : cases) {
        load(QString::fromLatin1(c.before));
        spin->setValue(c.value);
        EXPECT_EQ(spin->text(), QString::fromLatin1(c.after)) << c.before << " <- " << c.value;
        EXPECT_EQ(changes, c.changes) << c.before << " <- " << c.value;
    }
}

TEST_F(SpinEditTest, SetValueRunsTheCallbackDirectlyBeforeReturning) {
    load(QStringLiteral("1"));
    QString textSeenByCallback;
    spin->setOnChange([&] {
        // The callback already sees the new text, and its exception reaches the caller of
        // setValue.
        textSeenByCallback = spin->text();
        throw std::runtime_error("from the callback");
    });
    // The exception travels to the writer, not to the error report.
    EXPECT_THROW(spin->setValue(2), std::runtime_error);
    // The callback saw "2", so the text was written before the callback ran.
    EXPECT_EQ(textSeenByCallback, QStringLiteral("2"));
    EXPECT_TRUE(reports.isEmpty());
}

struct KeyCase {
    const char* before;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* after;
    int changes;
};

TEST_F(SpinEditTest, KeysEditOrStepTheValue) {
    // Only digits are typed in; +, -, letters, space and period are refused without a call, so
    // minus signs come only from steps. Up and Down step by 1, PageUp and PageDown by 10,
    // Ctrl+Return by +1, and plain Return does nothing. Unreadable text steps from 0 ("abc" with
    // Down gives "-1"). Steps stop at the int32 edges: 2147483640 + 10 gives 2147483647, and a
    // step that changes nothing runs no callback.
    const KeyCase cases[] = {
        {"12", Qt::Key_5, Qt::NoModifier, "125", 1},
        {"12", Qt::Key_0, Qt::NoModifier, "120", 1},
        {"12", Qt::Key_Plus, Qt::NoModifier, "12", 0},
        {"12", Qt::Key_Minus, Qt::NoModifier, "12", 0},
        {"12", Qt::Key_A, Qt::NoModifier, "12", 0},
        {"12", Qt::Key_Space, Qt::NoModifier, "12", 0},
        {"12", Qt::Key_Period, Qt::NoModifier, "12", 0},
        {"12", Qt::Key_Backspace, Qt::NoModifier, "1", 1},
        {"", Qt::Key_Backspace, Qt::NoModifier, "", 0},
        {"12", Qt::Key_Delete, Qt::NoModifier, "12", 0}, // the cursor is at the end
        {"12", Qt::Key_Return, Qt::NoModifier, "12", 0},
        {"12", Qt::Key_Enter, Qt::NoModifier, "12", 0},
        {"12", Qt::Key_Up, Qt::NoModifier, "13", 1},
        {"12", Qt::Key_Down, Qt::NoModifier, "11", 1},
        {"12", Qt::Key_PageUp, Qt::NoModifier, "22", 1},
        {"12", Qt::Key_PageDown, Qt::NoModifier, "2", 1},
        {"12", Qt::Key_Return, Qt::ControlModifier, "13", 1},
        {"", Qt::Key_Up, Qt::NoModifier, "1", 1},
        {" 7 ", Qt::Key_Up, Qt::NoModifier, "8", 1},
        {"abc", Qt::Key_Down, Qt::NoModifier, "-1", 1},
        {"0", Qt::Key_Down, Qt::NoModifier, "-1", 1},
        {"-5", Qt::Key_Up, Qt::NoModifier, "-4", 1},
        {"2147483640", Qt::Key_PageUp, Qt::NoModifier, "2147483647", 1},
        {"2147483647", Qt::Key_Up, Qt::NoModifier, "2147483647", 0},
        {"-2147483648", Qt::Key_Down, Qt::NoModifier, "-2147483648", 0},
        {"-2147483645", Qt::Key_PageDown, Qt::NoModifier, "-2147483648", 1},
        {"2147483647", Qt::Key_Return, Qt::ControlModifier, "2147483647", 0},
    };
    for (const KeyCase& c : cases) {
        load(QString::fromLatin1(c.before));
        QTest::keyClick(spin->editor(), c.key, c.modifiers);
        EXPECT_EQ(spin->text(), QString::fromLatin1(c.after))
            << "\"" << c.before << "\" key " << QTest::toString(c.key);
        EXPECT_EQ(changes, c.changes) << "\"" << c.before << "\" key " << QTest::toString(c.key);
    }
}

TEST_F(SpinEditTest, EachTypedDigitRunsTheCallbackOnce) {
    load(QString());
    // Only 4, 0, 9 and 6 are accepted, with one call each.
    QTest::keyClicks(spin->editor(), QStringLiteral("4a0+9-6"));
    EXPECT_EQ(spin->text(), QStringLiteral("4096"));
    EXPECT_EQ(changes, 4);
}

TEST_F(SpinEditTest, DeleteAndCutChangeTheTextOnce) {
    load(QStringLiteral("1024"));
    // Home puts the cursor before the "1", so Delete removes it.
    QTest::keyClick(spin->editor(), Qt::Key_Home);
    QTest::keyClick(spin->editor(), Qt::Key_Delete);
    EXPECT_EQ(spin->text(), QStringLiteral("024"));
    EXPECT_EQ(changes, 1);

    // Ctrl+X on the whole selection empties the box with one call, and empty text reads 0.
    spin->editor()->selectAll();
    QTest::keyClick(spin->editor(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(spin->text(), QString());
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(spin->Value(), 0);
}

TEST_F(SpinEditTest, PasteAcceptsDigitsOnly) {
    QClipboard* clipboard = QApplication::clipboard();
    // A probe: on platforms without a clipboard the text reads back different, and the test is
    // skipped.
    clipboard->setText(QStringLiteral("probe"));
    if (clipboard->text() != QStringLiteral("probe"))
        GTEST_SKIP() << "no clipboard on this platform";
    struct Case {
        const char* clip;
        const char* after;
        int changes;
    };
    // A paste is accepted only if the clip is all digits. Anything else, the empty clip included,
    // is refused whole with no call, e.g. "3a" leaves "12".
    const Case cases[] = {
        {"34", "1234", 1}, {"3a", "12", 0}, {"-5", "12", 0}, {" 5", "12", 0}, {"", "12", 0},
    };
    for (const Case& c : cases) {
        load(QStringLiteral("12"));
        clipboard->setText(QString::fromLatin1(c.clip));
        // load left the cursor at the end, so "34" is appended to make "1234".
        QTest::keyClick(spin->editor(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(spin->text(), QString::fromLatin1(c.after)) << "pasting \"" << c.clip << '"';
        EXPECT_EQ(changes, c.changes) << "pasting \"" << c.clip << '"';
    }
}

TEST_F(SpinEditTest, WheelStepsByOnePerNotch) {
    struct Case {
        bool overButton;
        int delta;
        const char* after;
        int changes;
    };
    // A delta of 120 is one step. -240 takes two steps, 12 to 10, with a single call, and a half
    // notch of 60 does nothing. Over the up button, the sign of the delta still decides the
    // direction.
    const Case cases[] = {
        {false, 120, "13", 1}, {false, -120, "11", 1}, {false, -240, "10", 1},
        {false, 60, "12", 0},  {true, 120, "13", 1},   {true, -120, "11", 1},
    };
    for (const Case& c : cases) {
        load(QStringLiteral("12"));
        // The cast gives the conditional a common type, since the two branches return different
        // widget classes.
        wheel(c.overButton ? static_cast<QWidget*>(spin->upButton()) : spin->editor(), c.delta);
        EXPECT_EQ(spin->text(), QString::fromLatin1(c.after))
            << "delta " << c.delta << (c.overButton ? " over the button" : " over the text");
        EXPECT_EQ(changes, c.changes) << "delta " << c.delta;
        // For a half notch this sends the opposite half, so no remainder carries into the next
        // case. For whole notches it sends a delta of 0.
        wheel(spin->editor(), -(c.delta % 120)); // drop any half notch left over
    }
}

TEST_F(SpinEditTest, ArrowButtonsStepOncePerClick) {
    load(QStringLiteral("12"));
    // One step per click, three calls in all.
    QTest::mouseClick(spin->upButton(), Qt::LeftButton);
    EXPECT_EQ(spin->text(), QStringLiteral("13"));
    QTest::mouseClick(spin->downButton(), Qt::LeftButton);
    QTest::mouseClick(spin->downButton(), Qt::LeftButton);
    EXPECT_EQ(spin->text(), QStringLiteral("11"));
    EXPECT_EQ(changes, 3);
    // The arrow button does not take focus.
    EXPECT_FALSE(spin->upButton()->hasFocus());
}

TEST_F(SpinEditTest, HeldArrowButtonRepeatsAfter400MsThenEvery100Ms) {
    load(QStringLiteral("0"));
    QElapsedTimer held;
    held.start();
    // Starting from 0 with steps of +1, the value always equals the number of calls.
    QTest::mousePress(spin->upButton(), Qt::LeftButton);
    EXPECT_EQ(changes, 1) << "the press itself steps once";
    QTest::qWait(300);
    if (held.elapsed() < 390) { // a busy machine may overshoot the wait; then skip this check
        EXPECT_EQ(changes, 1) << "no repeat before 400 ms";
    }
    QTest::qWait(350);
    QTest::mouseRelease(spin->upButton(), Qt::LeftButton);
    const qint64 heldMs = held.elapsed();
    // Timers never fire early: at most one repeat at 400 ms and one per 100 ms after it.
    const qint64 mostRepeats = heldMs >= 400 ? (heldMs - 400) / 100 + 1 : 0;
    // E.g. held 650 ms: (650 − 400) / 100 + 1 = 3 repeats at most, so between 2 and 4 calls.
    EXPECT_GE(changes, 2) << "held " << heldMs << " ms";
    EXPECT_LE(changes, 1 + mostRepeats) << "held " << heldMs << " ms";
    EXPECT_EQ(spin->Value(), changes);
    const int afterRelease = changes;
    // Longer than the 100 ms repeat period, so a timer still running after release would add a
    // step.
    QTest::qWait(150);
    EXPECT_EQ(changes, afterRelease) << "no repeat once released";
}

TEST_F(SpinEditTest, FocusSelectsAllAndDarkensTheTextUntilLeft) {
    // A second focusable box to move focus away to and back from.
    QLineEdit other(&window);
    other.setGeometry(17, 70, 100, 23);
    other.show();
    load(QStringLiteral("1024"));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    other.setFocus(Qt::TabFocusReason);
    ASSERT_FALSE(spin->editor()->hasFocus());
    const QColor before = spin->editor()->palette().color(QPalette::Text);
    // The unfocused text colour must differ from the focused one, or the check below would mean
    // nothing.
    ASSERT_NE(before, QColor(59, 59, 59));

    spin->editor()->setFocus(Qt::MouseFocusReason);
    // Lets the work that follows the focus change run before checking.
    QCoreApplication::processEvents();
    // Focus darkens the text to (59, 59, 59), selects all the text and keeps the white base.
    EXPECT_EQ(spin->editor()->palette().color(QPalette::Text), QColor(59, 59, 59));
    EXPECT_EQ(spin->editor()->selectedText(), QStringLiteral("1024"));
    EXPECT_EQ(spin->editor()->palette().color(QPalette::Base), QColor(Qt::white));

    spin->editor()->clear(); // empty text is kept when leaving
    other.setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    // Leaving restores the earlier text colour.
    EXPECT_EQ(spin->editor()->palette().color(QPalette::Text), before);
    EXPECT_EQ(spin->text(), QString());
    EXPECT_EQ(spin->editor()->palette().color(QPalette::Base), QColor(Qt::white));
}

TEST_F(SpinEditTest, CaptionLabelStandsFourPixelsAboveTheBox) {
    // No label exists until a caption is set.
    EXPECT_EQ(spin->captionLabel(), nullptr) << "no caption, no label";
    // The label is placed on the box's parent window.
    spin->setLabelCaption(QStringLiteral("Sinus Table Size"));
    QLabel* label = spin->captionLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->parentWidget(), &window);
    // The label sits at y = box y − label height − 4.
    EXPECT_EQ(label->y(), 32 - label->height() - 4);
    // The window font makes 15-pixel labels; pin that height to check the figures.
    label->setFixedHeight(15);
    // Called again so the label is placed with the pinned height: 32 − 15 − 4 = 13, at the box's x
    // of 17.
    spin->setLabelCaption(QStringLiteral("Sinus Table Size"));
    EXPECT_EQ(label->text(), QStringLiteral("Sinus Table Size"));
    EXPECT_EQ(label->font(), spin->font());
    EXPECT_EQ(label->pos(), QPoint(17, 13));
    EXPECT_TRUE(label->isVisible());

    struct Case {
        QRect box;
        QPoint label;
    };
    // The label takes the box's x and sits at box y − 19 whatever the box's size, so y 60 gives
    // 41. A box at y 10 puts the label at −9, above the window's top, with no clamping.
    const Case cases[] = {
        {QRect(152, 32, 121, 23), QPoint(152, 13)},
        {QRect(40, 60, 121, 23), QPoint(40, 41)},
        {QRect(40, 60, 200, 40), QPoint(40, 41)},
        {QRect(5, 10, 121, 23), QPoint(5, -9)},
    };
    for (const Case& c : cases) {
        spin->setGeometry(c.box);
        EXPECT_EQ(label->pos(), c.label) << "box at " << c.box.x() << ',' << c.box.y() << ' '
                                         << c.box.width() << 'x' << c.box.height();
    }

    // The label's visibility follows the box.
    spin->hide();
    EXPECT_FALSE(label->isVisible());
    spin->show();
    EXPECT_TRUE(label->isVisible());
}

TEST_F(SpinEditTest, CaptionLabelFollowsTheBoxFont) {
    spin->setLabelCaption(QStringLiteral("Vertical mid-value"));
    QFont big = spin->font();
    big.setPixelSize(20);
    // A font set on the box passes to the label, and the label's position is worked out again from
    // its new height.
    spin->setFont(big);
    QLabel* label = spin->captionLabel();
    EXPECT_EQ(label->font().pixelSize(), 20);
    EXPECT_EQ(label->y(), spin->y() - label->height() - 4);
    EXPECT_EQ(label->x(), spin->x());
}

TEST_F(SpinEditTest, ExceptionInAUserEditIsReportedOnceAndTheBoxStaysUsable) {
    load(QStringLiteral("1"));
    spin->setOnChange([this] {
        ++changes;
        // Throws only when the text reads 12.
        if (spin->Value() == 12)
            throw std::runtime_error("Floating point overflow");
    });
    // "1" plus "2" makes 12. A user edit sends the exception to the error report once, and the
    // text keeps "12".
    QTest::keyClick(spin->editor(), Qt::Key_2);
    EXPECT_EQ(reports, QStringList{QStringLiteral("Floating point overflow")});
    EXPECT_EQ(spin->text(), QStringLiteral("12"));

    // Neither step lands on 12 again: Up gives 13 and the button gives 14. That makes 3 changes:
    // the throwing call plus two steps.
    QTest::keyClick(spin->editor(), Qt::Key_Up);
    QTest::mouseClick(spin->upButton(), Qt::LeftButton);
    EXPECT_EQ(spin->text(), QStringLiteral("14"));
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(reports.size(), 1);
}

} // namespace
} // namespace pelmora::ui

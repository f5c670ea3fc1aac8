// The handlers and the recalculation driving the window: how many runs each edit causes,
// what the figure labels show, the derived mid-values, faults and recovery, nested requests
// deferred during a run, and the decimal separator following the locale.
#include "ChartTrace.h"
#include "ClickLabel.h"
#include "ErrorReport.h"
#include "GroupedRadioButton.h"
#include "ListingPane.h"
#include "MemoLines.h"
#include "SineTable.h"
#include "SpinEdit.h"
#include "TForm1.h"
#include "WaveformChart.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using pelmora::ui::ErrorReport;

namespace {

// Converts a QString for gtest messages and string comparisons.
std::string str(const QString& text) {
    return text.toStdString();
}

// Each test starts with a fresh, active window and an error handler that collects reports into
// errors instead of showing them.
class RecalcTest : public ::testing::Test {
public:
    void SetUp() override {
        ErrorReport::setHandler([this](const QString& message) { errors.push_back(str(message)); });
        openWindow();
    }
    // An active window, so that focus changes (and the spin edits' select-all on focus)
    // happen at once rather than at a later turn of the event loop.
    void openWindow() {
        form = std::make_unique<TForm1>();
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void TearDown() override {
        // The window is destroyed while the collecting handler is still installed. The default
        // locale is set back to C because one test changes it.
        form.reset();
        ErrorReport::resetHandler();
        QLocale::setDefault(QLocale::c());
    }

    void setAutoRecalc(bool on) { form->cbAutoRecalc->setChecked(on); }
    void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    // Replaces the whole text of a spin edit by typing, one change per keystroke.
    void typeInto(pelmora::ui::SpinEdit* edit, const QString& text) {
        edit->editor()->setFocus();
        QCoreApplication::processEvents(); // the box selects its text on entry, one turn later
        // Selecting again after the turn makes the first keystroke replace the whole text,
        // whatever the selection on entry did.
        edit->editor()->selectAll();
        // Every keystroke is its own change: "100" passes through 1 and 10, which is why typing a
        // mid-value counts three runs when auto-recalculation is on.
        QTest::keyClicks(edit->editor(), text);
    }
    // Returns how many recalculations the action caused.
    int runsDuring(const std::function<void()>& action) {
        const int before = form->recalcRuns();
        action();
        return form->recalcRuns() - before;
    }
    // Joins the steps count, calculated maximum, centre and calculated minimum with spaces. The
    // calculated slots show "-" until a recalculation fills them, as in "65535 - 32767 -".
    std::string figures() const {
        return str(form->lblStepsCountTheorical->text() + " " +
                   form->lblSinVertMaxCalculated->text() + " " + form->lblSinVertCenter->text() +
                   " " + form->lblSinVertMinCalculated->text());
    }
    // The listing as held by the pane's lines, with CR LF line ends, not the widget's display
    // text.
    const std::string& pane() const { return form->logSinValues->Lines()->text(); }

    std::unique_ptr<TForm1> form;
    std::vector<std::string> errors;
    // The run count that RecalculationCounts subtracts; a case may move it forward to leave out
    // its own setup runs.
    int baseline = 0;
};

// Builds the expected pane text straight from the engine, so the window's output is compared with
// a listing computed apart from the window.
std::string engineListing(std::int32_t size, std::int32_t bits, std::int32_t mid,
                          pelmora::ListingShape shape, std::string separator = ".") {
    pelmora::SineTableSettings settings;
    settings.tableSize = size;
    settings.bitDepth = bits;
    settings.midValue = mid;
    settings.shape = shape;
    settings.decimalSeparator = std::move(separator);
    return pelmora::computeSineTable(settings).paneText();
}

constexpr pelmora::ListingShape kPascalInt{
    pelmora::ListingMode::Array, pelmora::ArraySyntax::Pascal, pelmora::ValueKind::Integer};
constexpr pelmora::ListingShape kListFlt{pelmora::ListingMode::List, pelmora::ArraySyntax::Pascal,
                                         pelmora::ValueKind::Float};

} // namespace

// Start-up performs three runs and shows 12 bits: 4096 steps, maximum 4094, centre 2047 and
// minimum 0. Only Series1 is filled, with 1024 points.
TEST_F(RecalcTest, StartUpOpensOnTheThirdRun) {
    EXPECT_EQ(form->recalcRuns(), 3);
    EXPECT_EQ(figures(), "4096 4094 2047 0");
    EXPECT_EQ(form->seSinVerticalMidVal->text(), QStringLiteral("2047"));
    EXPECT_EQ(pane(), engineListing(1024, 12, 2047, kPascalInt));
    EXPECT_EQ(form->Series1->count(), 1024u);
    EXPECT_EQ(form->Series2->count(), 0u);
    EXPECT_TRUE(form->btnRecalc->isEnabled());
    EXPECT_TRUE(errors.empty());
    // What the pane shows is the listing, line for line.
    while (form->logSinValues->isFilling())
        QCoreApplication::processEvents();
    // The pane fills over several turns, so the loop waits for it; the widget's plain text uses LF
    // where the listing uses CR LF.
    EXPECT_EQ(form->logSinValues->toPlainText(),
              QString::fromStdString(pane()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// Runs the command-line tool with a "." separator, reads its whole output and requires exit status
// 0. The pane text with CR removed must equal that output byte for byte.
TEST_F(RecalcTest, StartUpListingMatchesTheCommandLine) {
    std::string output;
    FILE* pipe = popen(PELMORA_CLI_PATH " --decimal-separator .", "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, n);
    ASSERT_EQ(pclose(pipe), 0);
    std::string shown;
    for (const char c : pane())
        if (c != '\r')
            shown.push_back(c);
    EXPECT_EQ(shown, output);
}

// Expected run counts per action, with auto-recalculation ticked and unticked. The bit-depth
// preset counts add up step by step: a preset equal to the field costs 1, a change of bits adds 1
// (2), and a mid-value change it derives adds 1 more (3). Typing a table size costs nothing until
// the next recalculation.
TEST_F(RecalcTest, RecalculationCounts) {
    struct Case {
        const char* action;
        std::function<void(RecalcTest&)> run;
        int ticked;
        int unticked;
    };
    const Case cases[] = {
        {"Recalc button", [](RecalcTest& t) { t.click(t.form->btnRecalc); }, 1, 1},
        {"table-size preset", [](RecalcTest& t) { t.click(t.form->lblTableSizePreset2048); }, 1, 0},
        {"bit-depth preset changing bits and mid-value",
         [](RecalcTest& t) { t.click(t.form->lblBitDepthPreset16); }, 3, 0},
        {"bit-depth preset changing bits only",
         [](RecalcTest& t) {
             t.form->seSinVerticalMidVal->setValue(32767); // its own runs are not counted below
             const int before = t.form->recalcRuns();
             t.click(t.form->lblBitDepthPreset16);
             // Moving baseline to the count taken after setValue leaves those runs out, so only
             // the preset click's 2 runs are compared.
             t.baseline = before;
         },
         2, 0},
        {"bit-depth preset equal to the field",
         [](RecalcTest& t) { t.click(t.form->lblBitDepthPreset12); }, 1, 0},
        {"typing a bit depth", [](RecalcTest& t) { t.typeInto(t.form->edSinBitDepth, "8"); }, 2, 0},
        {"spin button of the bit depth",
         [](RecalcTest& t) { t.click(t.form->edSinBitDepth->upButton()); }, 2, 0},
        {"typing a mid-value",
         [](RecalcTest& t) { t.typeInto(t.form->seSinVerticalMidVal, "100"); }, 3, 0},
        {"typing a table size", [](RecalcTest& t) { t.typeInto(t.form->edSinTableSize, "512"); }, 0,
         0},
        {"Mid-value - 1", [](RecalcTest& t) { t.click(t.form->cbSinVerticalMidValMinusOne); }, 2,
         0},
        {"Pos or Neg values only", [](RecalcTest& t) { t.click(t.form->cbOnlyPositive); }, 1, 0},
        {"FLT values", [](RecalcTest& t) { t.click(t.form->rbGraphShowWithFloatValues); }, 1, 0},
        {"INT values, already checked",
         [](RecalcTest& t) { t.click(t.form->rbGraphShowWithIntegerValues); }, 0, 0},
        {"List", [](RecalcTest& t) { t.click(t.form->rbStrList); }, 1, 0},
        {"C/C++", [](RecalcTest& t) { t.click(t.form->rbStrArrayCpp); }, 1, 0},
        {"Array, already checked", [](RecalcTest& t) { t.click(t.form->rbStrArray); }, 0, 0},
        {"Auto-Recalc", [](RecalcTest& t) { t.click(t.form->cbAutoRecalc); }, 0, 0},
        {"trace check box", [](RecalcTest& t) { t.click(t.form->cbChartShowFloat); }, 0, 0},
    };
    for (bool ticked : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.action) + (ticked ? ", auto-recalculation on" : ", off"));
            // A new window per case replaces the old one, so each case starts from the start-up
            // state.
            openWindow();
            setAutoRecalc(ticked);
            baseline = form->recalcRuns();
            c.run(*this);
            // When unticked, only the Recalc button recalculates.
            EXPECT_EQ(form->recalcRuns() - baseline, ticked ? c.ticked : c.unticked);
            EXPECT_TRUE(form->btnRecalc->isEnabled());
        }
    }
    EXPECT_TRUE(errors.empty());
}

// With auto-recalculation off, a preset writes the steps label and the mid-value but leaves "-" in
// the calculated slots, and the listing and the trace stay as they were. Before a run, the steps
// label shows 2^bits - 1 (65535); a run shows 2^bits (65536).
TEST_F(RecalcTest, LabelsWhileAutoRecalculationIsOff) {
    setAutoRecalc(false);
    const std::string listing = pane();

    click(form->lblBitDepthPreset16); // new mid-value text
    EXPECT_EQ(figures(), "65535 - 32767 -");
    EXPECT_EQ(pane(), listing);
    EXPECT_EQ(form->Series1->count(), 1024u);

    form->seSinVerticalMidVal->setValue(32767);
    click(form->lblBitDepthPreset16); // same bits: nothing written
    EXPECT_EQ(figures(), "65535 - 32767 -");

    click(form->btnRecalc);
    EXPECT_EQ(figures(), "65536 65534 32767 0");

    typeInto(form->seSinVerticalMidVal, "5");
    // Typing the mid-value updates the centre at once, without a run.
    EXPECT_EQ(figures(), "65536 - 5 -");

    click(form->btnRecalc);
    const std::string before = figures();
    // Each of these recalculates when auto-recalculation is on; here none of them changes a label.
    for (QWidget* target :
         std::initializer_list<QWidget*>{form->lblTableSizePreset4096, form->cbOnlyPositive,
                                         form->rbStrList, form->rbGraphShowWithFloatValues})
        click(target);
    EXPECT_EQ(figures(), before);
}

// For each preset, the minus-one box ticked gives a mid-value of 2^(bits-1) - 1, and unticked
// gives 2^(bits-1). At 32 bits the unticked value 2^31 shows as -2147483648, the same 32-bit
// pattern read as signed.
TEST_F(RecalcTest, BitDepthPresets) {
    struct Case {
        pelmora::ui::ClickLabel* TForm1::*preset;
        const char* stepsAfterChange;
        const char* stepsAfterRecalc;
        const char* midTicked;
        const char* midUnticked;
    };
    const Case cases[] = {
        {&TForm1::lblBitDepthPreset8, "255", "256", "127", "128"},
        {&TForm1::lblBitDepthPreset10, "1023", "1024", "511", "512"},
        {&TForm1::lblBitDepthPreset14, "16383", "16384", "8191", "8192"},
        {&TForm1::lblBitDepthPreset16, "65535", "65536", "32767", "32768"},
        {&TForm1::lblBitDepthPreset24, "16777215", "16777216", "8388607", "8388608"},
        {&TForm1::lblBitDepthPreset32, "4294967295", "4294967296", "2147483647", "-2147483648"},
    };
    setAutoRecalc(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(str((form.get()->*c.preset)->text()));
        // Back to ticked and 12 bits each round, so every preset click is a real change.
        form->cbSinVerticalMidValMinusOne->setChecked(true);
        form->edSinBitDepth->setValue(12);
        click(form.get()->*c.preset);
        EXPECT_EQ(str(form->lblStepsCountTheorical->text()), c.stepsAfterChange);
        EXPECT_EQ(str(form->seSinVerticalMidVal->text()), c.midTicked);
        EXPECT_EQ(str(form->lblSinVertCenter->text()), c.midTicked);
        click(form->cbSinVerticalMidValMinusOne); // unticks and derives again
        EXPECT_EQ(str(form->seSinVerticalMidVal->text()), c.midUnticked);
        EXPECT_EQ(str(form->lblStepsCountTheorical->text()), c.stepsAfterChange);
        click(form->btnRecalc);
        EXPECT_EQ(str(form->lblStepsCountTheorical->text()), c.stepsAfterRecalc);
    }
    EXPECT_TRUE(errors.empty());
}

// Typing "1" first makes the next entry always a change, and backspace then leaves the field
// empty. Empty and 0 give 0 steps, 40 gives 2^40 - 1 = 1099511627775, and the mid-value shows -1
// in all three cases.
TEST_F(RecalcTest, OutsideThePresets) {
    setAutoRecalc(false);
    struct Case {
        const char* typed;
        const char* steps;
        const char* midTicked;
    };
    const Case cases[] = {{"", "0", "-1"}, {"0", "0", "-1"}, {"40", "1099511627775", "-1"}};
    for (const auto& c : cases) {
        typeInto(form->edSinBitDepth, "1");
        if (*c.typed)
            typeInto(form->edSinBitDepth, c.typed);
        else
            QTest::keyClick(form->edSinBitDepth->editor(), Qt::Key_Backspace);
        EXPECT_EQ(str(form->lblStepsCountTheorical->text()), c.steps) << '"' << c.typed << '"';
        EXPECT_EQ(str(form->seSinVerticalMidVal->text()), c.midTicked) << '"' << c.typed << '"';
    }
}

// 6 bits give 64 62 31 0. Appending 3 makes 63, which is reported once as an invalid
// floating-point operation and runs nothing, so the figures, mid-value and listing keep what 6
// left.
TEST_F(RecalcTest, TypingSixtyThreeReportsOnceAndKeepsWhatSixLeft) {
    typeInto(form->edSinBitDepth, "6");
    EXPECT_EQ(figures(), "64 62 31 0");
    const std::string listing = pane();
    const int runs = form->recalcRuns();

    QTest::keyClicks(form->edSinBitDepth->editor(), "3");
    EXPECT_EQ(form->edSinBitDepth->text(), QStringLiteral("63"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Invalid floating-point operation"), std::string::npos) << errors[0];
    EXPECT_EQ(form->recalcRuns(), runs);
    EXPECT_EQ(figures(), "64 62 31 0");
    EXPECT_EQ(form->seSinVerticalMidVal->text(), QStringLiteral("31"));
    EXPECT_EQ(pane(), listing);
    EXPECT_TRUE(form->btnRecalc->isEnabled());
}

// A table size of 0 makes the run fail with one report. updateCount 0 shows that the pane's update
// bracket was closed anyway, and a later size of 8 gives a full listing with no new report.
TEST_F(RecalcTest, FailedRunLeavesTheWindowUsable) {
    typeInto(form->edSinTableSize, "0");
    click(form->btnRecalc);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Invalid floating-point operation"), std::string::npos) << errors[0];
    // The run got as far as the header of an empty table.
    EXPECT_EQ(pane(), "SinTable: array[0..-1] of word = (\r\n");
    EXPECT_EQ(figures(), "4096 - 2047 -");
    EXPECT_EQ(form->Series1->count(), 0u);
    EXPECT_EQ(form->logSinValues->Lines()->updateCount(), 0);
    EXPECT_TRUE(form->btnRecalc->isEnabled());

    typeInto(form->edSinTableSize, "8");
    click(form->btnRecalc);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(pane(), engineListing(8, 12, 2047, kPascalInt));
    EXPECT_EQ(form->logSinValues->Lines()->updateCount(), 0);
}

// 62 bits work and show 2^62 steps. One spin step to 63 fails as an invalid operation, and typing
// 1024 ends in an overflow report.
TEST_F(RecalcTest, BitDepthFaultsThroughSpinButtonAndKinds) {
    typeInto(form->edSinBitDepth, "62");
    ASSERT_TRUE(errors.empty());
    EXPECT_EQ(str(form->lblStepsCountTheorical->text()), "4611686018427387904");
    click(form->edSinBitDepth->upButton());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Invalid floating-point operation"), std::string::npos);
    typeInto(form->edSinBitDepth, "1024");
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("Floating-point overflow"), std::string::npos) << errors.back();
}

// In list mode both syntax buttons are disabled yet keep the C/C++ choice, which comes back with
// array mode. rfind(prefix, 0) == 0 is a starts-with test.
TEST_F(RecalcTest, ListArrayListKeepsTheSyntaxChoice) {
    click(form->rbStrArrayCpp);
    click(form->rbStrList);
    EXPECT_FALSE(form->rbStrArrayPascal->isEnabled());
    EXPECT_FALSE(form->rbStrArrayCpp->isEnabled());
    EXPECT_TRUE(form->rbStrArrayCpp->Checked());
    EXPECT_EQ(pane().rfind("; index : value (1024 values", 0), 0u);

    click(form->rbStrArray);
    EXPECT_TRUE(form->rbStrArrayPascal->isEnabled());
    EXPECT_TRUE(form->rbStrArrayCpp->isEnabled());
    EXPECT_TRUE(form->rbStrArrayCpp->Checked());
    EXPECT_EQ(pane().rfind("int SinTable[1024] = {", 0), 0u);
}

// Typing 8 leaves the 1024-entry listing in place. The next recalculation, caused here by the Pos
// or Neg check box, uses size 8 and writes array[0..7].
TEST_F(RecalcTest, TableSizeTakesEffectAtTheNextRecalculation) {
    typeInto(form->edSinTableSize, "8");
    EXPECT_EQ(pane(), engineListing(1024, 12, 2047, kPascalInt));
    click(form->cbOnlyPositive);
    EXPECT_EQ(pane().rfind("SinTable: array[0..7] of word = (", 0), 0u);
}

TEST_F(RecalcTest, TracesFollowTheValueKindAndTheirCheckBoxes) {
    form->edSinTableSize->setValue(8);
    form->edSinBitDepth->setValue(4); // derives mid 7 and recalculates
    click(form->rbGraphShowWithFloatValues);
    click(form->cbChartShowFloat);
    click(form->btnRecalc);
    ASSERT_EQ(form->Series1->count(), 8u);
    ASSERT_EQ(form->Series2->count(), 8u);
    EXPECT_EQ(form->Series1->points()[6].y(), -0.5);
    EXPECT_EQ(form->Series2->points()[2].y(), 1.0);
    click(form->rbGraphShowWithIntegerValues);
    EXPECT_EQ(form->Series1->points()[6].y(), 0.0);
    click(form->cbChartShowInteger); // hidden, keeps its points
    EXPECT_EQ(form->Series1->count(), 8u);
    click(form->btnRecalc); // unticked: emptied
    EXPECT_EQ(form->Series1->count(), 0u);
    EXPECT_EQ(form->Series2->count(), 8u);
}

// The key posted before btnRecalcClick is handled inside the run. With the cursor at 4 it appends
// 1 to 2047, giving 20471. Its request is held until the run ends and then gives exactly one more
// run, whose listing uses 20471.
TEST_F(RecalcTest, RequestDuringARunIsDeferredNotNested) {
    form->edSinTableSize->setValue(64);
    click(form->rbStrList);
    // A keystroke waits in the queue; the run lets it through at its event step, where it
    // edits the mid-value and asks for another recalculation.
    form->seSinVerticalMidVal->editor()->setFocus();
    QCoreApplication::processEvents();
    form->seSinVerticalMidVal->editor()->setCursorPosition(4);
    QCoreApplication::postEvent(form->seSinVerticalMidVal->editor(),
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, "1"));
    const int runs = runsDuring([&] { form->btnRecalcClick(); });
    EXPECT_EQ(form->seSinVerticalMidVal->text(), QStringLiteral("20471"));
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(pane(), engineListing(64, 12, 20471,
                                    {pelmora::ListingMode::List, pelmora::ArraySyntax::Pascal,
                                     pelmora::ValueKind::Integer}));
    EXPECT_EQ(form->Series1->count(), 64u);
    EXPECT_EQ(str(form->lblSinVertCenter->text()), "20471");
    EXPECT_TRUE(form->btnRecalc->isEnabled());
}

TEST_F(RecalcTest, DecimalSeparatorFollowsTheLocale) {
    form->edSinTableSize->setValue(8);
    form->edSinBitDepth->setValue(4);
    click(form->rbGraphShowWithFloatValues);
    click(form->rbStrList);
    EXPECT_EQ(pane(), engineListing(8, 4, 7, kListFlt, "."));

    // The new default locale reaches the window through a LocaleChange event; the next run then
    // writes "," as the separator.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(form.get(), &change);
    click(form->btnRecalc);
    EXPECT_EQ(pane(), engineListing(8, 4, 7, kListFlt, ","));
}

TEST_F(RecalcTest, HoldingASpinButtonEndsOnTheLatestSettings) {
    // The largest table in its heaviest form: every repeat step recalculates three times.
    form->edSinTableSize->setValue(65535);
    click(form->rbStrList);
    click(form->rbGraphShowWithFloatValues);
    click(form->cbChartShowFloat);
    const int before = form->recalcRuns();

    // Holding the up button lets the spin box repeat its steps. Each step from 12 bits may cost up
    // to three runs, hence the bound 3 * (bits - 12).
    QTest::mousePress(form->edSinBitDepth->upButton(), Qt::LeftButton);
    QTest::qWait(900); // the button's own repeat timer is the behaviour under test
    QTest::mouseRelease(form->edSinBitDepth->upButton(), Qt::LeftButton);
    // The pane fills over several turns; waiting lets the listing comparison see the final text.
    while (form->logSinValues->isFilling())
        QCoreApplication::processEvents();

    const int bits = form->edSinBitDepth->Value();
    EXPECT_GT(bits, 13);
    EXPECT_LE(form->recalcRuns() - before, 3 * (bits - 12));
    const std::int32_t mid = form->seSinVerticalMidVal->Value();
    // The mid-value is 2^(bits-1) - 1 because the minus-one box is ticked from start-up, as 2047
    // at 12 bits shows. Steps of 2^bits come from the last completed run.
    EXPECT_EQ(mid, (1 << (bits - 1)) - 1);
    EXPECT_EQ(str(form->lblStepsCountTheorical->text()), std::to_string(1LL << bits));
    EXPECT_EQ(pane(), engineListing(65535, bits, mid, kListFlt));
    EXPECT_EQ(form->Series1->count(), 65535u);
    EXPECT_EQ(form->Series2->count(), 65535u);
    EXPECT_TRUE(form->btnRecalc->isEnabled());
    EXPECT_TRUE(errors.empty());
}

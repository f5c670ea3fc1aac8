/*
 * Builds the main window and runs the sine-table recalculation behind it. The constructor creates
 * two bands (a top settings band and a lower band holding the listing pane, a splitter, a strip of
 * trace check boxes and the chart) with their stored geometry and initial values, then binds the
 * actions, chains the tab order and attaches handlers, so that building runs no handler. Most user
 * handlers end in autoRecalc, which goes through btnRecalcClick when Auto-Recalc is ticked.
 * RecalcSinTable serializes runs, because runRecalculation processes queued events once mid-run; a
 * request that arrives then sets m_recalcDeferred and runs after the current one. Each run writes
 * the global SinTableCount and reads m_decimalSeparator, which a locale change refreshes.
 */
#include "TForm1.h"

#include "Action.h"
#include "AlignedPanel.h"
#include "ChartTrace.h"
#include "ClickLabel.h"
#include "EventGuard.h"
#include "GroupedRadioButton.h"
#include "ListingPane.h"
#include "ListingText.h"
#include "MemoLines.h"
#include "RunningRange.h"
#include "SineMath.h"
#include "SpinEdit.h"
#include "SplitterBar.h"
#include "WaveformChart.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>

#include <algorithm>

using pelmora::ui::Action;
using pelmora::ui::AlignedPanel;
using pelmora::ui::ClickLabel;
using pelmora::ui::GroupedRadioButton;
using pelmora::ui::ListingPane;
using pelmora::ui::SpinEdit;
using pelmora::ui::SplitterBar;
using pelmora::ui::WaveformChart;

namespace {

// The layout is drawn for 96 dpi: font sizes are pixel heights.
constexpr int kWindowFontPixels = 12;
// Smaller pixel height used only by the clickable preset captions.
constexpr int kPresetFontPixels = 11;
// Fixed height of the top band; the lower band starts at this y and takes the rest of the window.
constexpr int kTopBandHeight = 105;
// Initial client size; createBands lays out the bands from these numbers before the constructor
// resizes the window to them.
constexpr int kClientWidth = 718;
constexpr int kClientHeight = 518;

// Builds a font from a fallback list of families at a pixel size, optionally bold, for the window
// and the individual labels.
QFont layoutFont(int pixels, bool bold = false) {
    // "Segoe UI" where installed; otherwise a face of similar width, so that captions fit the
    // stored control sizes, and at last the system's sans-serif face.
    QFont font;
    font.setFamilies({QStringLiteral("Segoe UI"), QStringLiteral("Arial"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
                      QStringLiteral("sans-serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Edits a copy of the widget's palette and writes it back, so only WindowText, the role a label
// draws its text with, changes.
void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, colour);
    widget->setPalette(pal);
}

// Labels size themselves to their text. The stored widths are those of "Segoe UI"; with a
// wider fallback face the label grows to the right instead of cutting its caption.
void fitWidthToText(QLabel* label) {
    // Captions are plain text: "<center>" is a placeholder, not markup.
    label->setTextFormat(Qt::PlainText);
    // Only ever widens: with a stored width of 97 and a text hint of 105 the label becomes 105
    // wide, with its left edge unchanged; a narrower text keeps 97.
    label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
}

// Returns the same pointer, so creating, naming and storing a widget fit in one expression; the id
// is read as Latin-1.
template <typename W> W* named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// QString::number ignores the locale, so figures carry no group separators.
QString decimalText(std::int64_t value) {
    return QString::number(static_cast<qlonglong>(value));
}

// Opens the listing pane's update bracket and closes it however the run ends, so a failed
// run never leaves the pane frozen.
class UpdateBracket {
public:
    // BeginUpdate runs in the constructor and EndUpdate in the destructor; copying is deleted so
    // each bracket closes exactly once.
    explicit UpdateBracket(pelmora::ui::MemoLines& lines) : m_lines(lines) {
        m_lines.BeginUpdate();
    }
    ~UpdateBracket() { m_lines.EndUpdate(); }
    UpdateBracket(const UpdateBracket&) = delete;
    UpdateBracket& operator=(const UpdateBracket&) = delete;

private:
    pelmora::ui::MemoLines& m_lines;
};

} // namespace

// Written by each run from the table-size box; its 16-bit width is why the loop index below is
// narrowed to std::uint16_t.
std::uint16_t SinTableCount = 0;

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Pelmora"));
    setFont(layoutFont(kWindowFontPixels));

    // Stored layout first, with every initial value; handlers are attached only afterwards, so
    // building the window runs none of them.
    createActions();
    createBands();
    createListingPane();
    createChart();
    createFigureLabels();
    createPresetLabels();
    createSettings();
    createOptionButtons();
    bindActions();
    setTabOrderChain();
    attachHandlers();

    // alignBands is called directly after the resize so the bands match the client size at once.
    resize(kClientWidth, kClientHeight);
    alignBands();
    // No control is designated; the first in tab order takes the focus on activation.
    logSinValues->setFocus(Qt::OtherFocusReason);

    // Read before FormCreate because the listing built by the first run uses the separator.
    refreshDecimalSeparator();
    // A failure in the start-up run is reported like any handler's; the window still opens.
    pelmora::ui::guardEvent([this] { FormCreate(); });
}

TForm1::~TForm1() = default;

void TForm1::createActions() {
    // A plain QObject serves as parent and owner of both actions.
    ActionList1 = named(new QObject(this), "ActionList1");
    ActChartShowTraceFloat = named(new Action(QStringLiteral("Show Trace Float"), ActionList1),
                                   "ActChartShowTraceFloat");
    ActChartShowTraceInteger = named(new Action(QStringLiteral("Show Trace Integer"), ActionList1),
                                     "ActChartShowTraceInteger");
    // Starts ticked to match cbChartShowInteger, so binding keeps that box's tick.
    ActChartShowTraceInteger->setChecked(true);

    // The items store no caption or check mark: both come from their actions when bound.
    PopupMenu1 = named(new QMenu(this), "PopupMenu1");
    ChartShowTraceFloat1 = named(PopupMenu1->addAction(QString()), "ChartShowTraceFloat1");
    ChartShowTraceInteger1 = named(PopupMenu1->addAction(QString()), "ChartShowTraceInteger1");
}

void TForm1::createBands() {
    // Lower band; alignBands later resets its geometry from the window size.
    Panel1 = named(new AlignedPanel(AlignedPanel::Bevel::Raised, this), "Panel1");
    Panel1->setGeometry(0, kTopBandHeight, kClientWidth, kClientHeight - kTopBandHeight);
    Panel2 = named(new AlignedPanel(AlignedPanel::Bevel::Raised, this), "Panel2");
    Panel2->setGeometry(0, 0, kClientWidth, kTopBandHeight);
}

void TForm1::createListingPane() {
    // The listing sits Top-aligned at 160 pixels high, with the splitter directly under it at y
    // 161.
    logSinValues = named(new ListingPane(Panel1), "logSinValues");
    logSinValues->setGeometry(1, 1, 716, 160);
    Panel1->setAlign(logSinValues, AlignedPanel::Align::Top);

    Splitter1 = named(new SplitterBar(Panel1, logSinValues), "Splitter1");
    Splitter1->setGeometry(1, 161, 716, 3);
    Panel1->setAlign(Splitter1, AlignedPanel::Align::Top);
}

void TForm1::createChart() {
    // The chart is Client-aligned and takes the space left under the listing, splitter and Panel3.
    // Series 0 is fed as the integer trace and series 1 as the sine trace.
    Chart1 = named(new WaveformChart(Panel1), "Chart1");
    Chart1->setGeometry(1, 185, 716, 227);
    Chart1->setPopupMenu(PopupMenu1);
    Panel1->setAlign(Chart1, AlignedPanel::Align::Client);
    Series1 = named(Chart1->GetSeries(0), "Series1");
    Series2 = named(Chart1->GetSeries(1), "Series2");

    // Borderless strip 21 pixels high at y 164, right under the 3-pixel splitter, holding the two
    // trace check boxes.
    Panel3 = named(new AlignedPanel(AlignedPanel::Bevel::None, Panel1), "Panel3");
    Panel3->setGeometry(1, 164, 716, 21);
    Panel1->setAlign(Panel3, AlignedPanel::Align::Top);

    cbChartShowFloat = named(new QCheckBox(QStringLiteral("Show Trace Float - sin(x)"), Panel3),
                             "cbChartShowFloat");
    cbChartShowFloat->setGeometry(15, 2, 160, 17);
    cbChartShowInteger =
        named(new QCheckBox(QStringLiteral("Show Trace Integer - sin(x) * Amp"), Panel3),
              "cbChartShowInteger");
    cbChartShowInteger->setGeometry(199, 3, 204, 17);
    cbChartShowInteger->setChecked(true);
}

// Each row is a caption at x 520 and a bold value label at x 630; the pointers in a row tell
// makeRow which form fields receive the new labels.
void TForm1::createFigureLabels() {
    struct Row {
        QLabel** name;
        const char* nameId;
        const char* caption;
        int top;
        int nameWidth;
        QLabel** value;
        const char* valueId;
        const char* placeholder;
        int valueWidth;
        bool blue;
    };
    const Row rows[] = {
        {&Label1, "Label1", "Max (calculated) : ", 26, 97, &lblSinVertMaxCalculated,
         "lblSinVertMaxCalculated", "<max>", 40, true},
        {&Label3, "Label3", "Center (specified) :", 40, 99, &lblSinVertCenter, "lblSinVertCenter",
         "<center>", 53, true},
        {&Label5, "Label5", "Min (calculated) : ", 54, 95, &lblSinVertMinCalculated,
         "lblSinVertMinCalculated", "<min>", 37, true},
    };
    // Writes each created label through the stored pointer-to-field, then widens both labels to
    // their text.
    auto makeRow = [this](const Row& row) {
        *row.name = named(new QLabel(QString::fromLatin1(row.caption), Panel2), row.nameId);
        (*row.name)->setGeometry(520, row.top, row.nameWidth, 15);
        *row.value = named(new QLabel(QString::fromLatin1(row.placeholder), Panel2), row.valueId);
        (*row.value)->setGeometry(630, row.top, row.valueWidth, 15);
        (*row.value)->setFont(layoutFont(kWindowFontPixels, true));
        if (row.blue)
            setTextColour(*row.value, Qt::blue);
        fitWidthToText(*row.name);
        fitWidthToText(*row.value);
    };
    for (const Row& row : rows)
        makeRow(row);
    // The Steps row is made apart from the table with black value text; its top of 13 places it
    // above the other three although it is created last.
    makeRow({&Label2, "Label2", "Steps (theorical) : ", 13, 94, &lblStepsCountTheorical,
             "lblStepsCountTheorical", "<max>", 40, false});
}

void TForm1::createPresetLabels() {
    struct Preset {
        ClickLabel** label;
        const char* id;
        int left;
        int width;
        const char* caption;
    };
    const Preset presets[] = {
        {&lblTableSizePreset1024, "lblTableSizePreset1024", 17, 24, "1024"},
        {&lblTableSizePreset2048, "lblTableSizePreset2048", 47, 24, "2048"},
        {&lblTableSizePreset4096, "lblTableSizePreset4096", 77, 24, "4096"},
        {&lblTableSizePreset8192, "lblTableSizePreset8192", 107, 24, "8192"},
        {&lblBitDepthPreset8, "lblBitDepthPreset8", 152, 6, "8"},
        {&lblBitDepthPreset10, "lblBitDepthPreset10", 164, 12, "10"},
        {&lblBitDepthPreset12, "lblBitDepthPreset12", 182, 12, "12"},
        {&lblBitDepthPreset14, "lblBitDepthPreset14", 200, 12, "14"},
        {&lblBitDepthPreset16, "lblBitDepthPreset16", 217, 12, "16"},
        {&lblBitDepthPreset24, "lblBitDepthPreset24", 236, 12, "24"},
        {&lblBitDepthPreset32, "lblBitDepthPreset32", 254, 12, "32"},
    };
    // All presets share y 61, the small font and blue text.
    for (const Preset& p : presets) {
        const QString caption = QString::fromLatin1(p.caption);
        auto* label = named(new ClickLabel(caption, Panel2), p.id);
        label->setGeometry(p.left, 61, p.width, 13);
        label->setFont(layoutFont(kPresetFontPixels));
        setTextColour(label, Qt::blue);
        // The handler reads the preset value from the tag, which equals the caption.
        label->setTag(caption.toInt());
        fitWidthToText(label);
        *p.label = label;
    }
}

void TForm1::createSettings() {
    struct Box {
        SpinEdit** edit;
        const char* id;
        int left;
        const char* caption;
        int value;
    };
    const Box boxes[] = {
        {&edSinTableSize, "edSinTableSize", 17, "Sinus Table Size", 1024},
        {&edSinBitDepth, "edSinBitDepth", 152, "Sinus Bit Depth (res)", 12},
    };
    // The caption is set while the box already has Panel2 as parent, which setLabelCaption needs;
    // setValue runs nothing here because no callback is attached yet.
    auto makeBox = [this](const Box& box) {
        auto* edit = named(new SpinEdit(Panel2), box.id);
        edit->setGeometry(box.left, 32, 121, 23);
        edit->setLabelCaption(QString::fromLatin1(box.caption));
        edit->setValue(box.value);
        *box.edit = edit;
    };
    for (const Box& box : boxes)
        makeBox(box);

    btnRecalc = named(new QPushButton(QStringLiteral("Recalc"), Panel2), "btnRecalc");
    btnRecalc->setGeometry(414, 30, 91, 25);
    // Neither default nor auto-default, so Return pressed elsewhere does not trigger it as a
    // default button.
    btnRecalc->setAutoDefault(false);
    btnRecalc->setDefault(false);

    // Made after btnRecalc; its stored value is replaced at start-up once FormCreate derives the
    // mid value from the bit depth.
    makeBox({&seSinVerticalMidVal, "seSinVerticalMidVal", 283, "Vertical mid-value", 127});

    cbSinVerticalMidValMinusOne = named(new QCheckBox(QStringLiteral("Mid-value - 1"), Panel2),
                                        "cbSinVerticalMidValMinusOne");
    cbSinVerticalMidValMinusOne->setGeometry(283, 59, 102, 17);
    cbSinVerticalMidValMinusOne->setChecked(true);
}

void TForm1::createOptionButtons() {
    struct Radio {
        GroupedRadioButton** button;
        const char* id;
        int left;
        int width;
        const char* caption;
        int group;
        bool checked;
    };
    // The number after the caption is the button's group; Array (group 20) and Pascal (group 30)
    // both start checked because they carry different groups.
    auto makeRadio = [this](const Radio& r) {
        auto* button =
            named(new GroupedRadioButton(QString::fromLatin1(r.caption), r.group, Panel2), r.id);
        button->setGeometry(r.left, 80, r.width, 20);
        if (r.checked)
            button->setChecked(true);
        *r.button = button;
    };
    const Radio listingForm[] = {
        {&rbStrList, "rbStrList", 353, 103, "List (index:val)", 20, false},
        {&rbStrArray, "rbStrArray", 464, 63, "Array", 20, true},
        {&rbStrArrayPascal, "rbStrArrayPascal", 533, 68, "Pascal", 30, true},
        {&rbStrArrayCpp, "rbStrArrayCpp", 607, 68, "C/C++", 30, false},
    };
    for (const Radio& r : listingForm)
        makeRadio(r);

    cbAutoRecalc = named(new QCheckBox(QStringLiteral("Auto-Recalc"), Panel2), "cbAutoRecalc");
    cbAutoRecalc->setGeometry(414, 13, 97, 17);
    cbAutoRecalc->setChecked(true);

    const Radio valueKind[] = {
        {&rbGraphShowWithIntegerValues, "rbGraphShowWithIntegerValues", 17, 84, "INT values", 40,
         true},
        {&rbGraphShowWithFloatValues, "rbGraphShowWithFloatValues", 104, 90, "FLT values", 40,
         false},
    };
    for (const Radio& r : valueKind)
        makeRadio(r);

    // Created last: it covers the blank rightmost pixels of "FLT values".
    cbOnlyPositive =
        named(new QCheckBox(QStringLiteral("Pos or Neg values only"), Panel2), "cbOnlyPositive");
    cbOnlyPositive->setGeometry(191, 83, 140, 17);
}

void TForm1::bindActions() {
    // Bound after every stored value is in place: the ticked integer box keeps its tick, the
    // unticked float box takes its action's (false) state, the items take caption and mark.
    ActChartShowTraceFloat->bindCheckBox(cbChartShowFloat);
    ActChartShowTraceInteger->bindCheckBox(cbChartShowInteger);
    ActChartShowTraceFloat->bindMenuItem(ChartShowTraceFloat1);
    ActChartShowTraceInteger->bindMenuItem(ChartShowTraceInteger1);
}

// Seventeen widgets; the loop pairs each with its predecessor, so the chain starts at
// logSinValues, which is why the listing takes the initial focus.
void TForm1::setTabOrderChain() {
    QWidget* const chain[] = {logSinValues,
                              Chart1,
                              cbChartShowFloat,
                              cbChartShowInteger,
                              edSinTableSize,
                              edSinBitDepth,
                              btnRecalc,
                              seSinVerticalMidVal,
                              cbSinVerticalMidValMinusOne,
                              rbStrList,
                              rbStrArray,
                              rbStrArrayPascal,
                              rbStrArrayCpp,
                              cbAutoRecalc,
                              rbGraphShowWithIntegerValues,
                              rbGraphShowWithFloatValues,
                              cbOnlyPositive};
    for (std::size_t i = 1; i < std::size(chain); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void TForm1::attachHandlers() {
    using pelmora::ui::guardEvent;
    // Spin edits, preset labels and radio buttons guard their own user-driven callbacks; a
    // value written from code runs the handler directly, so an exception ends the whole chain.
    edSinBitDepth->setOnChange([this] { edSinBitDepthChange(); });
    seSinVerticalMidVal->setOnChange([this] { seSinVerticalMidValChange(); });
    connect(btnRecalc, &QPushButton::clicked, this,
            [this] { guardEvent([this] { btnRecalcClick(); }); });
    connect(cbSinVerticalMidValMinusOne, &QCheckBox::clicked, this,
            [this] { guardEvent([this] { cbSinVerticalMidValMinusOneClick(); }); });
    connect(cbOnlyPositive, &QCheckBox::clicked, this,
            [this] { guardEvent([this] { cbOnlyPositiveClick(); }); });

    // Each group of presets shares one handler, which tells them apart by the sender's tag.
    for (ClickLabel* label : {lblTableSizePreset1024, lblTableSizePreset2048,
                              lblTableSizePreset4096, lblTableSizePreset8192})
        label->setOnClick([this](ClickLabel* sender) { lblTableSizePreset1024Click(sender); });
    for (ClickLabel* label :
         {lblBitDepthPreset8, lblBitDepthPreset10, lblBitDepthPreset12, lblBitDepthPreset14,
          lblBitDepthPreset16, lblBitDepthPreset24, lblBitDepthPreset32})
        label->setOnClick([this](ClickLabel* sender) { lblBitDepthPreset8Click(sender); });

    // All four listing radio buttons share rbStrListClick, which also updates whether the syntax
    // buttons are enabled.
    for (GroupedRadioButton* button : {rbStrList, rbStrArray, rbStrArrayPascal, rbStrArrayCpp})
        button->setOnClick([this] { rbStrListClick(); });
    for (GroupedRadioButton* button : {rbGraphShowWithIntegerValues, rbGraphShowWithFloatValues})
        button->setOnClick([this] { rbGraphShowWithIntegerValuesClick(); });

    // Both actions share one handler that toggles only the sender's state.
    for (Action* action : {ActChartShowTraceFloat, ActChartShowTraceInteger})
        action->setOnExecute([this](Action* sender) { ActChartShowTraceFloatExecute(sender); });
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    alignBands();
}

// Uses the current width rather than kClientWidth, so both bands follow the window when it is
// resized.
void TForm1::alignBands() {
    // The top band keeps its height; the lower band takes whatever is left, possibly nothing.
    Panel2->setGeometry(0, 0, width(), kTopBandHeight);
    Panel1->setGeometry(0, kTopBandHeight, width(), std::max(0, height() - kTopBandHeight));
}

// Unlike fitWidthToText this sets the width to the text's hint, growing or shrinking; the height
// stays.
void TForm1::setFigureCaption(QLabel* label, const QString& caption) {
    label->setText(caption);
    label->resize(label->sizeHint().width(), label->height());
}

// ---------------------------------------------------------------------------------------------
// Event handlers and the recalculation.

void TForm1::ActChartShowTraceFloatExecute(Action* sender) {
    // Only the sender is toggled; both series are then set from both states. For example,
    // executing the float action with float off turns float on, activates series 1 and leaves
    // series 0 following the integer state.
    if (sender == ActChartShowTraceFloat)
        ActChartShowTraceFloat->setChecked(!ActChartShowTraceFloat->Checked());
    if (sender == ActChartShowTraceInteger)
        ActChartShowTraceInteger->setChecked(!ActChartShowTraceInteger->Checked());
    Chart1->GetSeries(0)->setActive(ActChartShowTraceInteger->Checked());
    Chart1->GetSeries(1)->setActive(ActChartShowTraceFloat->Checked());
}

// With Auto-Recalc ticked, edSinBitDepthChange may already run the recalculation (once via the
// mid-value callback and once itself); RecalcSinTable then runs regardless of the check box, so
// the first listing appears even with Auto-Recalc off.
void TForm1::FormCreate() {
    edSinBitDepthChange();
    RecalcSinTable();
}

void TForm1::btnRecalcClick() {
    // The button is enabled again however the run ends; a nested click restores the state
    // it found, so only the outermost one re-enables it.
    const bool wasEnabled = btnRecalc->isEnabled();
    // While a run pumps events, a nested click finds the button disabled and its Restore puts back
    // false; the outer Restore re-enables it.
    btnRecalc->setEnabled(false);
    struct Restore {
        QPushButton* button;
        bool enabled;
        ~Restore() { button->setEnabled(enabled); }
    } restore{btnRecalc, wasEnabled};
    RecalcSinTable();
}

// Goes through btnRecalcClick so the button is disabled for the length of every automatic run.
void TForm1::autoRecalc() {
    if (cbAutoRecalc->isChecked())
        btnRecalcClick();
}

// Writing the derived mid value runs seSinVerticalMidValChange when the text changes, which calls
// autoRecalc before the autoRecalc at the end of this method.
void TForm1::edSinBitDepthChange() {
    const std::int32_t bits = edSinBitDepth->Value();
    setFigureCaption(lblStepsCountTheorical, decimalText(pelmora::theoreticalSteps(bits)));
    seSinVerticalMidVal->setValue(
        pelmora::derivedMidValue(bits, cbSinVerticalMidValMinusOne->isChecked()));
    autoRecalc();
}

// The max and min figures stay at "-" until the next run finishes; only the centre shows the new
// value.
void TForm1::seSinVerticalMidValChange() {
    setFigureCaption(lblSinVertMaxCalculated, QStringLiteral("-"));
    setFigureCaption(lblSinVertCenter, QStringLiteral("-"));
    setFigureCaption(lblSinVertMinCalculated, QStringLiteral("-"));
    setFigureCaption(lblSinVertCenter, decimalText(seSinVerticalMidVal->Value()));
    autoRecalc();
}

// Re-derives the mid value from the current bit depth with the new minus-one choice; a changed
// text runs seSinVerticalMidValChange as well.
void TForm1::cbSinVerticalMidValMinusOneClick() {
    const std::int32_t bits = edSinBitDepth->Value();
    seSinVerticalMidVal->setValue(
        pelmora::derivedMidValue(bits, cbSinVerticalMidValMinusOne->isChecked()));
    autoRecalc();
}

// edSinTableSize has no change callback, so setValue runs nothing and the autoRecalc here is what
// recalculates.
void TForm1::lblTableSizePreset1024Click(ClickLabel* sender) {
    edSinTableSize->setValue(sender->tag());
    autoRecalc();
}

// A tag differing from the current text runs edSinBitDepthChange through the box's callback before
// this autoRecalc; clicking the preset already shown runs only this one.
void TForm1::lblBitDepthPreset8Click(ClickLabel* sender) {
    edSinBitDepth->setValue(sender->tag());
    autoRecalc();
}

// The destructor runs when autoRecalc returns or throws; Pascal and C/C++ are enabled only while
// Array is checked.
void TForm1::rbStrListClick() {
    // The syntax buttons follow the listing mode even when the recalculation fails.
    struct EnableSyntax {
        TForm1* form;
        ~EnableSyntax() {
            form->rbStrArrayPascal->setEnabled(form->rbStrArray->Checked());
            form->rbStrArrayCpp->setEnabled(form->rbStrArray->Checked());
        }
    } enableSyntax{this};
    autoRecalc();
}

void TForm1::rbGraphShowWithIntegerValuesClick() {
    autoRecalc();
}

void TForm1::cbOnlyPositiveClick() {
    autoRecalc();
}

void TForm1::RecalcSinTable() {
    // A request made while a run lets queued events through (a keystroke or a spin-button
    // repeat that reaches an auto-recalculation) is remembered once and run right after,
    // so runs never mix their listings or points and the last one sees the latest settings.
    if (m_pumpingEvents) {
        m_recalcDeferred = true;
        return;
    }
    // Requests made during one run collapse into a single further run: two keystrokes delivered
    // while pumping give one extra pass, not two.
    do {
        m_recalcDeferred = false;
        runRecalculation();
    } while (m_recalcDeferred);
}

void TForm1::runRecalculation() {
    using namespace pelmora;
    // Counts runs actually started; deferred requests are not counted until their pass begins.
    ++m_recalcRuns;
    // The listing, both traces and all four figures are reset first, so a run that fails later
    // leaves them empty or showing "-".
    ui::MemoLines& lines = *logSinValues->Lines();
    lines.Clear();
    Chart1->GetSeries(0)->Clear();
    Chart1->GetSeries(1)->Clear();
    for (QLabel* label : {lblStepsCountTheorical, lblSinVertMaxCalculated, lblSinVertCenter,
                          lblSinVertMinCalculated})
        setFigureCaption(label, QStringLiteral("-"));

    // Table size, bit depth and mid value are read before the event pump; a change made during the
    // pump sets the deferred flag and is picked up by the next pass.
    SinTableCount = tableCount(edSinTableSize->Value());
    const std::int32_t bits = edSinBitDepth->Value();
    const std::int64_t mid = seSinVerticalMidVal->Value();
    setFigureCaption(lblSinVertCenter, decimalText(mid));

    // Lets pending events, including repaints of the just-cleared controls, run once before the
    // table is computed.
    pumpEventsOnce();

    const std::int64_t steps = stepCount(bits);
    setFigureCaption(lblStepsCountTheorical, decimalText(steps));
    const std::int64_t scale = fullScale(bits);
    // The range is seeded with the mid value before any entry is included.
    RunningRange range(mid);

    // The options are read after the events ran; nothing changes them for the rest of the run.
    ListingShape shape;
    shape.mode = rbStrList->Checked() ? ListingMode::List : ListingMode::Array;
    shape.syntax = rbStrArrayCpp->Checked() ? ArraySyntax::Cpp : ArraySyntax::Pascal;
    shape.values = rbGraphShowWithIntegerValues->Checked() ? ValueKind::Integer : ValueKind::Float;
    const bool positiveOnly = cbOnlyPositive->isChecked();
    const bool feedIntegerTrace = cbChartShowInteger->isChecked();
    const bool feedSineTrace = cbChartShowFloat->isChecked();
    ui::ChartTrace& integerTrace = *Chart1->GetSeries(0);
    ui::ChartTrace& sineTrace = *Chart1->GetSeries(1);

    // The header goes in before the update bracket opens; the body and any closing line are added
    // inside it.
    ListingText listing(shape, SinTableCount, m_decimalSeparator);
    lines.Add(listing.header());
    {
        UpdateBracket bracket(lines);
        // An empty table still computes its first angle, which is 0/0 and fails there.
        const std::uint32_t indices = SinTableCount == 0 ? 1u : SinTableCount;
        for (std::uint32_t i = 0; i < indices; ++i) {
            const auto index = static_cast<std::uint16_t>(i);
            const SineEntry entry = computeEntry(index, SinTableCount, mid, scale, positiveOnly);
            range.include(entry.entry);
            listing.append(index, entry);
            // A trace whose box was unticked when the options were read stays empty after this
            // run, even if the box is ticked later.
            if (feedIntegerTrace)
                integerTrace.AddXY(index, shape.values == ValueKind::Integer
                                              ? static_cast<double>(entry.entry)
                                              : entry.scaled);
            // The sine trace is fed the raw sine value, whatever the value kind.
            if (feedSineTrace)
                sineTrace.AddXY(index, entry.rawSine);
        }
        lines.Add(listing.body());
        // A closing line is added only when the listing returns one.
        if (const auto closing = listing.closing())
            lines.Add(*closing);
    }
    // Set after the bracket has closed, from the range gathered over every computed entry.
    setFigureCaption(lblSinVertMaxCalculated, decimalText(range.maximum));
    setFigureCaption(lblSinVertCenter, decimalText(mid));
    setFigureCaption(lblSinVertMinCalculated, decimalText(range.minimum));
}

// While the flag is set, a RecalcSinTable call reached from a handler only marks the deferred flag
// and returns.
void TForm1::pumpEventsOnce() {
    m_pumpingEvents = true;
    // Handlers reached from here are guarded, so nothing throws through; the flag is reset
    // on every path all the same.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{m_pumpingEvents};
    QCoreApplication::processEvents();
}

void TForm1::refreshDecimalSeparator() {
    // Reads the default locale; an empty decimal point falls back to "." and the result is stored
    // as a std::string.
    const QString point = QLocale().decimalPoint();
    m_decimalSeparator = (point.isEmpty() ? QStringLiteral(".") : point).toStdString();
}

void TForm1::changeEvent(QEvent* event) {
    // The new separator applies from the next run on; the listing already shown is not rebuilt.
    if (event->type() == QEvent::LocaleChange)
        refreshDecimalSeparator();
    QWidget::changeEvent(event);
}

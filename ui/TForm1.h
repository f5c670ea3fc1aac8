#pragma once

// The main window Form1: every control of the stored layout as a public member, and the event
// handlers that drive the computation.
//
// How a recalculation flows: a handled edit (preset label, spin edit, check box, radio button)
// ends in its auto-recalculation step, which calls btnRecalcClick when cbAutoRecalc is ticked;
// btnRecalcClick runs RecalcSinTable, which reads the settings straight from the controls,
// lets the engine compute each entry, and writes the listing pane, the two chart traces and
// the figure labels. Writing a spin edit's value from a handler runs that spin edit's change
// handler before the write returns, so one edit may recalculate more than once.

#include <QWidget>

#include <cstdint>
#include <string>

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;

namespace pelmora::ui {
class Action;
class AlignedPanel;
class ChartTrace;
class ClickLabel;
class GroupedRadioButton;
class ListingPane;
class SpinEdit;
class SplitterBar;
class WaveformChart;
} // namespace pelmora::ui

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // Builds the stored layout with its initial values, then attaches the handlers (so building
    // runs none of them), then runs FormCreate.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // --- Controls and components, in the window's declaration order ---
    pelmora::ui::AlignedPanel* Panel1 = nullptr;
    pelmora::ui::ListingPane* logSinValues = nullptr;
    pelmora::ui::SplitterBar* Splitter1 = nullptr;
    pelmora::ui::WaveformChart* Chart1 = nullptr;
    pelmora::ui::ChartTrace* Series1 = nullptr;
    pelmora::ui::AlignedPanel* Panel2 = nullptr;
    pelmora::ui::SpinEdit* edSinTableSize = nullptr;
    pelmora::ui::SpinEdit* edSinBitDepth = nullptr;
    QPushButton* btnRecalc = nullptr;
    pelmora::ui::SpinEdit* seSinVerticalMidVal = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblSinVertMaxCalculated = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* lblSinVertCenter = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* lblSinVertMinCalculated = nullptr;
    pelmora::ui::ClickLabel* lblTableSizePreset1024 = nullptr;
    pelmora::ui::ClickLabel* lblTableSizePreset2048 = nullptr;
    pelmora::ui::ClickLabel* lblTableSizePreset4096 = nullptr;
    pelmora::ui::ClickLabel* lblTableSizePreset8192 = nullptr;
    pelmora::ui::ClickLabel* lblBitDepthPreset8 = nullptr;
    pelmora::ui::ClickLabel* lblBitDepthPreset10 = nullptr;
    pelmora::ui::ClickLabel* lblBitDepthPreset12 = nullptr;
    pelmora::ui::ClickLabel* lblBitDepthPreset14 = nullptr;
    pelmora::ui::ClickLabel* lblBitDepthPreset16 = nullptr;
    pelmora::ui::ClickLabel* lblBitDepthPreset24 = nullptr;
    pelmora::ui::ClickLabel* lblBitDepthPreset32 = nullptr;
    QCheckBox* cbSinVerticalMidValMinusOne = nullptr;
    pelmora::ui::GroupedRadioButton* rbStrList = nullptr;
    pelmora::ui::GroupedRadioButton* rbStrArray = nullptr;
    pelmora::ui::GroupedRadioButton* rbStrArrayPascal = nullptr;
    pelmora::ui::GroupedRadioButton* rbStrArrayCpp = nullptr;
    QCheckBox* cbAutoRecalc = nullptr;
    pelmora::ui::GroupedRadioButton* rbGraphShowWithIntegerValues = nullptr;
    pelmora::ui::GroupedRadioButton* rbGraphShowWithFloatValues = nullptr;
    pelmora::ui::AlignedPanel* Panel3 = nullptr;
    QCheckBox* cbChartShowFloat = nullptr;
    QCheckBox* cbChartShowInteger = nullptr;
    pelmora::ui::ChartTrace* Series2 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblStepsCountTheorical = nullptr;
    QObject* ActionList1 = nullptr;
    pelmora::ui::Action* ActChartShowTraceFloat = nullptr;
    pelmora::ui::Action* ActChartShowTraceInteger = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* ChartShowTraceFloat1 = nullptr;
    QAction* ChartShowTraceInteger1 = nullptr;
    QCheckBox* cbOnlyPositive = nullptr;

    // --- Event handlers ---
    void FormCreate();
    void btnRecalcClick();
    void edSinBitDepthChange();
    void seSinVerticalMidValChange();
    void lblTableSizePreset1024Click(pelmora::ui::ClickLabel* sender);
    void lblBitDepthPreset8Click(pelmora::ui::ClickLabel* sender);
    void cbSinVerticalMidValMinusOneClick();
    void rbStrListClick();
    void rbGraphShowWithIntegerValuesClick();
    // Shared by both trace actions: toggles the sender's Checked, then shows each trace as its
    // action says. Reads no check box, touches no point, recalculates nothing.
    void ActChartShowTraceFloatExecute(pelmora::ui::Action* sender);
    void cbOnlyPositiveClick();

    // The one entry into the engine: recomputes the table from the controls' settings.
    // Asked for while a run lets queued events through, it is deferred (at most once) and
    // runs as soon as that run has ended.
    void RecalcSinTable();

    // How many runs of the recalculation have been made since the window was built.
    int recalcRuns() const { return m_recalcRuns; }

    // Sets a figure label's caption and lets the label grow to the right with its text, its
    // left edge and height fixed.
    static void setFigureCaption(QLabel* label, const QString& caption);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Takes the decimal separator again when the locale changes.
    void changeEvent(QEvent* event) override;

private:
    void createBands();
    void createListingPane();
    void createChart();
    void createActions();
    void createSettings();
    void createPresetLabels();
    void createOptionButtons();
    void createFigureLabels();
    void bindActions();
    void setTabOrderChain();
    void attachHandlers();
    void alignBands();

    // One run of the recalculation, from clearing the pane to the figure labels.
    void runRecalculation();
    // Lets every queued event run once; a recalculation asked for meanwhile is deferred.
    void pumpEventsOnce();
    void autoRecalc();
    void refreshDecimalSeparator();

    int m_recalcRuns = 0;
    bool m_pumpingEvents = false;
    bool m_recalcDeferred = false;
    // The user's decimal separator (UTF-8), used by the listing's fixed-point numbers.
    std::string m_decimalSeparator = ".";
};

// The table size of the last recalculation, kept as a 16-bit count; 0 before the first run.
extern std::uint16_t SinTableCount;

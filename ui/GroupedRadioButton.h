#pragma once

#include <QRadioButton>

#include <functional>

namespace pelmora::ui {

// A radio button grouped with the other GroupedRadioButtons of the same parent that share
// its group index (Qt's own auto-exclusivity is off). Becoming checked unchecks the rest of
// the group silently and then runs the click callback once; nothing else runs it.
//
// The user checks an unchecked button by giving it the focus (mouse press, Tab, arrow keys),
// by releasing the mouse over it or by releasing Space on it. Only the checked button of a
// group is a Tab stop. The arrow keys move the focus to the previous (Left/Up) or next
// (Right/Down) focusable control of the same parent, in focus-chain order, wrapping.
class GroupedRadioButton : public QRadioButton {
    Q_OBJECT

public:
    GroupedRadioButton(const QString& caption, int groupIndex, QWidget* parent);

    int groupIndex() const { return m_groupIndex; }
    bool Checked() const { return isChecked(); }

    // From code: checking an unchecked button updates its group, then runs the click callback
    // directly (not through the guard). Unchecking, or checking a checked one, runs nothing.
    void setChecked(bool checked);

    // Attach after the initial state is set, so that loading runs nothing.
    void setOnClick(std::function<void()> onClick);

protected:
    void nextCheckState() override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void checkAndNotify();
    void applyCheckedState(bool checked);
    void moveFocus(bool forward);

    int m_groupIndex = 0;
    std::function<void()> m_onClick;
};

} // namespace pelmora::ui

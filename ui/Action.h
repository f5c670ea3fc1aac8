#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class QAction;
class QCheckBox;

namespace pelmora::ui {

// An on/off option offered in more than one place: the action holds the state (Checked) and
// the execute callback; check boxes and menu items bound to it show that state.
//
// Contract: for an action, its Checked, the tick of every bound check box and the check mark
// of every bound menu item are equal whenever no click or menu pick is being handled. Neither
// kind of control executes the action when its state is written through setChecked, so the
// callback may write Checked freely.
class Action : public QObject {
    Q_OBJECT
public:
    explicit Action(const QString& caption, QObject* parent = nullptr);

    QString Caption() const { return m_caption; }
    bool Checked() const { return m_checked; }
    // A new value is first shown by every bound control that still shows the old one, then
    // stored. Writing the current value does nothing.
    void setChecked(bool checked);

    void setOnExecute(std::function<void(Action* sender)> onExecute);
    // Runs the execute callback with this action as sender. Exceptions pass to the caller.
    void execute();

    // The box keeps its own caption; a ticked box stays ticked, an unticked one takes Checked.
    // A click toggles the box first; then the action executes (through guardEvent).
    void bindCheckBox(QCheckBox* box);
    // The item shows the action's caption and check mark. Triggering it does not toggle its
    // mark: the action executes (through guardEvent), and only a write of Checked moves it.
    void bindMenuItem(QAction* item);

private:
    QString m_caption;
    bool m_checked = false;
    std::function<void(Action*)> m_onExecute;
    std::vector<QPointer<QCheckBox>> m_boxes;
    std::vector<QPointer<QAction>> m_items;
};

} // namespace pelmora::ui

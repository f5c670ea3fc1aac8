#include "Action.h"

#include "EventGuard.h"

#include <QAction>
#include <QCheckBox>

namespace pelmora::ui {

Action::Action(const QString& caption, QObject* parent) : QObject(parent), m_caption(caption) {}

void Action::setChecked(bool checked) {
    if (checked == m_checked)
        return;
    // QCheckBox::setChecked emits no clicked() and QAction::setChecked no triggered(), so
    // updating a bound control never executes the action again.
    for (const QPointer<QCheckBox>& box : m_boxes) {
        if (box && box->isChecked() == m_checked)
            box->setChecked(checked);
    }
    for (const QPointer<QAction>& item : m_items) {
        if (item && item->isChecked() == m_checked)
            item->setChecked(checked);
    }
    m_checked = checked;
}

void Action::setOnExecute(std::function<void(Action* sender)> onExecute) {
    m_onExecute = std::move(onExecute);
}

void Action::execute() {
    if (m_onExecute)
        m_onExecute(this);
}

void Action::bindCheckBox(QCheckBox* box) {
    if (!box->isChecked())
        box->setChecked(m_checked);
    m_boxes.emplace_back(box);
    // clicked() comes after the box has toggled itself (mouse or space bar).
    connect(box, &QCheckBox::clicked, this, [this] { guardEvent([this] { execute(); }); });
}

void Action::bindMenuItem(QAction* item) {
    item->setText(m_caption);
    item->setCheckable(true);
    item->setChecked(m_checked);
    m_items.emplace_back(item);
    connect(item, &QAction::triggered, this, [this, item] {
        // A checkable QAction has already flipped its own mark; put it back, so that only the
        // action's Checked decides it.
        item->setChecked(m_checked);
        guardEvent([this] { execute(); });
    });
}

} // namespace pelmora::ui

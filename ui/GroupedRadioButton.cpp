#include "GroupedRadioButton.h"

#include "EventGuard.h"

#include <QKeyEvent>

namespace pelmora::ui {

GroupedRadioButton::GroupedRadioButton(const QString& caption, int groupIndex, QWidget* parent)
    : QRadioButton(caption, parent), m_groupIndex(groupIndex) {
    setAutoExclusive(false);
    applyCheckedState(false);
}

void GroupedRadioButton::setChecked(bool checked) {
    if (checked)
        checkAndNotify();
    else
        applyCheckedState(false);
}

void GroupedRadioButton::setOnClick(std::function<void()> onClick) {
    m_onClick = std::move(onClick);
}

void GroupedRadioButton::applyCheckedState(bool checked) {
    QAbstractButton::setChecked(checked);
    // Tab reaches only the checked button of a group; a click still focuses the others.
    setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
}

void GroupedRadioButton::checkAndNotify() {
    if (isChecked())
        return;
    if (QWidget* parent = parentWidget()) {
        const auto siblings = parent->findChildren<GroupedRadioButton*>(Qt::FindDirectChildrenOnly);
        for (GroupedRadioButton* other : siblings) {
            if (other != this && other->m_groupIndex == m_groupIndex)
                other->applyCheckedState(false);
        }
    }
    applyCheckedState(true);
    // A copy, so that a callback which replaces the callback does not destroy itself mid-run.
    if (const std::function<void()> onClick = m_onClick)
        onClick();
}

void GroupedRadioButton::nextCheckState() {
    // A click (mouse release over the button, Space released on it) only ever checks; a
    // checked radio button is not unchecked by clicking it again.
    if (!isChecked())
        guardEvent([this] { checkAndNotify(); });
}

void GroupedRadioButton::focusInEvent(QFocusEvent* event) {
    QRadioButton::focusInEvent(event);
    // Coming back to the window or closing a popup is not a choice of this button.
    const bool chosen =
        event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
    if (chosen && !isChecked())
        guardEvent([this] { checkAndNotify(); });
}

void GroupedRadioButton::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        moveFocus(false);
        return;
    case Qt::Key_Right:
    case Qt::Key_Down:
        moveFocus(true);
        return;
    default:
        QRadioButton::keyPressEvent(event);
    }
}

void GroupedRadioButton::moveFocus(bool forward) {
    QWidget* parent = parentWidget();
    if (!parent)
        return;
    for (QWidget* w = forward ? nextInFocusChain() : previousInFocusChain(); w && w != this;
         w = forward ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (w->parentWidget() == parent && w->focusPolicy() != Qt::NoFocus && w->isEnabled() &&
            w->isVisible()) {
            w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

} // namespace pelmora::ui

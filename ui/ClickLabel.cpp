/*
 * Turns a left press followed by a left release inside the label into one call of the stored
 * callback, run through guardEvent with the label as sender; other buttons go to QLabel.
 */
#include "ClickLabel.h"

#include "EventGuard.h"

#include <QMouseEvent>

namespace pelmora::ui {

ClickLabel::ClickLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {}

void ClickLabel::setOnClick(std::function<void(ClickLabel* sender)> onClick) {
    m_onClick = std::move(onClick);
}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    // A release counts only after a left press here and only inside the label's rect, so dragging
    // off before releasing cancels the click.
    const bool click = m_pressed && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    // The lambda holds its own copy of the callback, so replacing it mid-call leaves the running
    // one intact.
    if (click && m_onClick)
        guardEvent([this, onClick = m_onClick] { onClick(this); });
}

} // namespace pelmora::ui

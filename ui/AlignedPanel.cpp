#include "AlignedPanel.h"

#include <QPainter>

#include <algorithm>

namespace pelmora::ui {

namespace {

bool shown(const QWidget* w) {
    return w && !w->isHidden();
}

} // namespace

AlignedPanel::AlignedPanel(Bevel bevel, QWidget* parent) : QFrame(parent), m_bevel(bevel) {
    setFrameShape(QFrame::NoFrame);
    // The button face as this widget's own window colour, rather than a Button background
    // role, which children would inherit and then fill with the wrong colour.
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);
    setAutoFillBackground(true);
}

void AlignedPanel::setAlign(QWidget* child, Align align) {
    std::erase_if(m_entries,
                  [child](const Entry& e) { return e.widget.isNull() || e.widget == child; });
    if (child && align != Align::None)
        m_entries.push_back({child, align});
    // Before the panel is shown the children may still be getting their stored positions, in
    // any order; aligning now would reorder them by half-set top edges. showEvent aligns.
    if (isVisible())
        realign();
}

AlignedPanel::Align AlignedPanel::alignOf(const QWidget* child) const {
    for (const Entry& e : m_entries) {
        if (e.widget == child)
            return e.align;
    }
    return Align::None;
}

QRect AlignedPanel::alignRect() const {
    const int b = bevelWidth();
    return rect().adjusted(b, b, -b, -b);
}

int AlignedPanel::topChildrenHeight() const {
    int sum = 0;
    for (const Entry& e : m_entries) {
        if (e.align == Align::Top && shown(e.widget))
            sum += e.widget->height();
    }
    return sum;
}

void AlignedPanel::realign() {
    std::erase_if(m_entries, [](const Entry& e) { return e.widget.isNull(); });
    std::stable_sort(m_entries.begin(), m_entries.end(), [](const Entry& a, const Entry& b) {
        const bool aTop = a.align == Align::Top;
        const bool bTop = b.align == Align::Top;
        if (aTop != bTop)
            return aTop;
        return aTop && a.widget->y() < b.widget->y();
    });

    const QRect area = alignRect();
    int top = area.top();
    for (const Entry& e : m_entries) {
        if (e.align != Align::Top || !shown(e.widget))
            continue;
        e.widget->setGeometry(area.left(), top, area.width(), e.widget->height());
        top += e.widget->height();
    }
    for (const Entry& e : m_entries) {
        if (e.align == Align::Client && shown(e.widget)) {
            e.widget->setGeometry(area.left(), top, area.width(),
                                  std::max(0, area.bottom() + 1 - top));
        }
    }
}

void AlignedPanel::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    realign();
}

void AlignedPanel::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    realign();
}

void AlignedPanel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (m_bevel != Bevel::Raised)
        return;
    // A one-pixel raised bevel inside the panel's own area: light top and left, shadow bottom
    // and right.
    QPainter painter(this);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

} // namespace pelmora::ui

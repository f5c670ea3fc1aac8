#include "SplitterBar.h"

#include "AlignedPanel.h"
#include "EventGuard.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace pelmora::ui {

SplitterBar::SplitterBar(AlignedPanel* panel, QWidget* controlAbove)
    : QWidget(panel), m_panel(panel), m_controlAbove(controlAbove) {
    setCursor(Qt::SplitVCursor);
    // The button face as this widget's own window colour, rather than a Button background
    // role, which children would inherit and then fill with the wrong colour.
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    const int top = controlAbove ? controlAbove->y() + controlAbove->height() : 0;
    setGeometry(0, top, panel ? panel->width() : 0, kThickness);

    // A one-pixel black-and-white checker reads as a hatched line over any background, dark
    // chart or light face alike.
    m_indicator = new QWidget(panel);
    m_indicator->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_indicator->setBackgroundRole(QPalette::Window);
    QImage checker(2, 2, QImage::Format_RGB32);
    checker.setPixel(0, 0, qRgb(0, 0, 0));
    checker.setPixel(1, 1, qRgb(0, 0, 0));
    checker.setPixel(1, 0, qRgb(255, 255, 255));
    checker.setPixel(0, 1, qRgb(255, 255, 255));
    QPalette pal = m_indicator->palette();
    pal.setBrush(QPalette::Window, QBrush(checker));
    m_indicator->setPalette(pal);
    m_indicator->setAutoFillBackground(true);
    m_indicator->hide();

    if (panel)
        panel->setAlign(this, AlignedPanel::Align::Top);
}

SplitterBar::~SplitterBar() {
    if (m_dragging)
        qApp->removeEventFilter(this);
}

void SplitterBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_controlAbove || m_dragging) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_dragging = true;
    m_pressGlobalY = event->globalPosition().y();
    m_startHeight = m_controlAbove->height();
    m_maxHeight = m_panel->height() - kMinSize - m_panel->topChildrenHeight() + m_startHeight;
    m_pendingHeight = m_startHeight;
    // Escape must reach us wherever the keyboard focus is.
    qApp->installEventFilter(this);
    showIndicatorAt(m_pendingHeight);
    event->accept();
}

int SplitterBar::heightFor(double globalY) const {
    const int moved = static_cast<int>(std::lround(globalY - m_pressGlobalY));
    // The upper limit may fall below the lower one in a very short panel; the lower wins.
    const int h = std::max(kMinSize, std::min(m_startHeight + moved, m_maxHeight));
    return h <= kMinSize ? 0 : h;
}

void SplitterBar::showIndicatorAt(int height) {
    m_indicator->setGeometry(x(), m_controlAbove->y() + height, width(), kThickness);
    m_indicator->show();
    m_indicator->raise();
}

void SplitterBar::mouseMoveEvent(QMouseEvent* event) {
    if (!m_dragging || !m_controlAbove) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    m_pendingHeight = heightFor(event->globalPosition().y());
    showIndicatorAt(m_pendingHeight);
}

void SplitterBar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_dragging) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const int height = heightFor(event->globalPosition().y());
    endDrag();
    if (m_controlAbove) {
        guardEvent([this, height] {
            m_controlAbove->resize(m_controlAbove->width(), height);
            m_panel->realign();
        });
    }
}

bool SplitterBar::eventFilter(QObject* watched, QEvent* event) {
    if (m_dragging && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        endDrag();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void SplitterBar::endDrag() {
    m_dragging = false;
    qApp->removeEventFilter(this);
    m_indicator->hide();
}

} // namespace pelmora::ui

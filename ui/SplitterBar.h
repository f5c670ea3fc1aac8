#pragma once

#include <QPointer>
#include <QWidget>

namespace pelmora::ui {

class AlignedPanel;

// A flat three-pixel bar, aligned Top in an AlignedPanel right below the control it resizes.
// Dragging it with the left button shows a hatched line where it would land; releasing gives
// the control above its new height and re-aligns the panel; Escape cancels the drag.
//
// The limits are fixed at the press: at least kMinSize, at most the panel's height minus
// kMinSize minus the heights of its visible Top children plus the control's own height. A
// height of kMinSize or less snaps to 0, collapsing the control.
class SplitterBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMinSize = 30;
    static constexpr int kThickness = 3;

    SplitterBar(AlignedPanel* panel, QWidget* controlAbove);
    ~SplitterBar() override;

    bool isDragging() const { return m_dragging; }
    // Valid while dragging.
    int minimumLimit() const { return kMinSize; }
    int maximumLimit() const { return m_maxHeight; }
    int pendingHeight() const { return m_pendingHeight; }
    // The hatched line shown during a drag (hidden otherwise).
    QWidget* dragIndicator() const { return m_indicator; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int heightFor(double globalY) const;
    void showIndicatorAt(int height);
    void endDrag();

    AlignedPanel* m_panel = nullptr;
    QPointer<QWidget> m_controlAbove;
    QWidget* m_indicator = nullptr;
    bool m_dragging = false;
    double m_pressGlobalY = 0;
    int m_startHeight = 0;
    int m_maxHeight = 0;
    int m_pendingHeight = 0;
};

} // namespace pelmora::ui

#pragma once

#include <QLabel>

#include <functional>

namespace pelmora::ui {

// A label that acts as a clickable shortcut: a left-button press and release over it runs the
// click callback (through guardEvent) with the label itself as sender, so one handler can serve
// a family of labels and tell them apart by their tag. The pointer does not change over it.
class ClickLabel : public QLabel {
    Q_OBJECT

public:
    explicit ClickLabel(const QString& caption, QWidget* parent = nullptr);

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    void setOnClick(std::function<void(ClickLabel* sender)> onClick);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int m_tag = 0;
    bool m_pressed = false;
    std::function<void(ClickLabel*)> m_onClick;
};

} // namespace pelmora::ui

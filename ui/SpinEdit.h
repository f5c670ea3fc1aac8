#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QToolButton;

namespace pelmora::ui {

// An integer box whose only live value is its text, with two small arrow buttons inside its
// right edge and a caption label of its own on the same parent, just above the box.
//
// Writing the value from code runs the change callback directly (an exception thrown there
// travels to whoever wrote the value); every user edit runs it through guardEvent.
class SpinEdit : public QWidget {
    Q_OBJECT

public:
    explicit SpinEdit(QWidget* parent = nullptr);
    ~SpinEdit() override;

    // The text, trimmed, read as a signed 32-bit decimal; empty text reads as 0 and text that
    // is not such a number reads as MinValue(). Never clamped, never runs anything.
    std::int32_t Value() const;
    // Writes the decimal text; when it differs from the text shown, the change callback runs
    // once before this returns.
    void setValue(std::int32_t value);
    static constexpr std::int32_t MinValue() { return 0; }

    // Attach after the initial value has been written, so that loading runs nothing.
    void setOnChange(std::function<void()> onChange);

    // The caption label is created on the box's parent by the first call (the box needs a
    // parent by then); captionLabel() is null before.
    void setLabelCaption(const QString& caption);
    QLabel* captionLabel() const { return m_label; }

    QLineEdit* editor() const { return m_editor; }
    QString text() const;
    QAbstractButton* upButton() const;
    QAbstractButton* downButton() const;

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void createEditor();
    void createButtons();
    void layoutChildren();
    void placeLabel();

    bool handleKey(QKeyEvent* event);
    bool handleWheel(QWheelEvent* event);
    void step(std::int64_t delta);
    void pasteDigitsOnly();
    void showContextMenu(const QPoint& pos);
    void userEdited(const QString& text);

    QLineEdit* m_editor = nullptr;
    QToolButton* m_up = nullptr;
    QToolButton* m_down = nullptr;
    QPointer<QLabel> m_label;
    std::function<void()> m_onChange;
    // The text as last seen, so that only edits that really change it raise the callback.
    QString m_lastText;
    QColor m_textColorBeforeFocus;
    int m_wheelRemainder = 0;
};

} // namespace pelmora::ui

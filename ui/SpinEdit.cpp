#include "SpinEdit.h"

#include "EventGuard.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <limits>
#include <memory>

namespace pelmora::ui {

namespace {

constexpr int kFrame = 1;              // the one-pixel grey frame around the box
constexpr int kButtonWidth = 15;       // each arrow button, stacked in the right edge
constexpr int kLabelMargin = 4;        // caption bottom to box top
constexpr int kRepeatDelayMs = 400;    // first repeat of a held arrow button
constexpr int kRepeatIntervalMs = 100; // following repeats
constexpr int kWheelNotch = 120;       // angle delta of one wheel notch
const QColor kFrameColor(171, 171, 171);
const QColor kFocusTextColor(59, 59, 59);

bool digitsOnly(const QString& text) {
    return std::all_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

std::int32_t saturate(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

} // namespace

SpinEdit::SpinEdit(QWidget* parent) : QWidget(parent) {
    createEditor();
    createButtons();
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(m_editor);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(121, 23);
}

SpinEdit::~SpinEdit() {
    delete m_label.data();
}

void SpinEdit::createEditor() {
    m_editor = new QLineEdit(this);
    m_editor->setFrame(false);
    m_editor->setDragEnabled(false);
    m_editor->setAcceptDrops(false);
    m_editor->setInputMethodHints(Qt::ImhDigitsOnly);
    m_editor->setContextMenuPolicy(Qt::CustomContextMenu);
    QPalette pal = m_editor->palette();
    pal.setColor(QPalette::Base, Qt::white);
    m_editor->setPalette(pal);
    m_editor->installEventFilter(this);
    // textEdited (user edits only) is emitted before textChanged, so m_lastText still holds
    // the previous text when userEdited compares; textChanged then keeps it in step with any
    // write, whoever made it.
    connect(m_editor, &QLineEdit::textEdited, this, &SpinEdit::userEdited);
    connect(m_editor, &QLineEdit::textChanged, this, [this](const QString& t) { m_lastText = t; });
    connect(m_editor, &QLineEdit::customContextMenuRequested, this, &SpinEdit::showContextMenu);
}

void SpinEdit::createButtons() {
    auto make = [this](Qt::ArrowType arrow, std::int64_t delta) {
        auto* button = new QToolButton(this);
        button->setArrowType(arrow);
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRepeat(true);
        button->setAutoRepeatDelay(kRepeatDelayMs);
        button->setAutoRepeatInterval(kRepeatIntervalMs);
        button->installEventFilter(this);
        // pressed() fires at the press and again at every auto-repeat, so a click steps once
        // and a held button steps at 0, 400, 500, 600 ... ms.
        connect(button, &QToolButton::pressed, this, [this, delta] { step(delta); });
        return button;
    };
    m_up = make(Qt::UpArrow, 1);
    m_down = make(Qt::DownArrow, -1);
}

std::int32_t SpinEdit::Value() const {
    const QString trimmed = m_editor->text().trimmed();
    if (trimmed.isEmpty())
        return 0;
    bool ok = false;
    const int value = trimmed.toInt(&ok, 10);
    return ok ? static_cast<std::int32_t>(value) : MinValue();
}

void SpinEdit::setValue(std::int32_t value) {
    const QString text = QString::number(value);
    if (text == m_editor->text())
        return;
    m_editor->setText(text);
    m_lastText = text;
    // A copy, so that a callback which replaces the callback does not destroy itself mid-run.
    if (const std::function<void()> onChange = m_onChange)
        onChange();
}

void SpinEdit::setOnChange(std::function<void()> onChange) {
    m_onChange = std::move(onChange);
}

void SpinEdit::setLabelCaption(const QString& caption) {
    if (!m_label) {
        if (!parentWidget())
            return; // the caption stands on the box's parent; without one there is none
        m_label = new QLabel(parentWidget());
        m_label->setFont(font());
    }
    m_label->setText(caption);
    m_label->adjustSize();
    placeLabel();
    m_label->setVisible(isVisibleTo(parentWidget()) && !caption.isEmpty());
}

QString SpinEdit::text() const {
    return m_editor->text();
}
QAbstractButton* SpinEdit::upButton() const {
    return m_up;
}
QAbstractButton* SpinEdit::downButton() const {
    return m_down;
}

QSize SpinEdit::sizeHint() const {
    return {121, 23};
}

void SpinEdit::userEdited(const QString& text) {
    if (text == m_lastText)
        return;
    m_lastText = text;
    const std::function<void()> onChange = m_onChange;
    guardEvent(onChange);
}

void SpinEdit::step(std::int64_t delta) {
    guardEvent([this, delta] { setValue(saturate(std::int64_t{Value()} + delta)); });
}

void SpinEdit::pasteDigitsOnly() {
    if (m_editor->isReadOnly())
        return;
    if (!digitsOnly(QApplication::clipboard()->text())) {
        QApplication::beep();
        return;
    }
    m_editor->paste(); // emits textEdited, which runs the callback once if the text changed
}

void SpinEdit::showContextMenu(const QPoint& pos) {
    // The standard menu, with Paste routed through the same digit check as Ctrl+V.
    std::unique_ptr<QMenu> menu(m_editor->createStandardContextMenu());
    if (QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
        disconnect(paste, &QAction::triggered, nullptr, nullptr);
        connect(paste, &QAction::triggered, this, &SpinEdit::pasteDigitsOnly);
    }
    menu->exec(m_editor->mapToGlobal(pos));
}

bool SpinEdit::handleKey(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        pasteDigitsOnly();
        return true;
    }
    switch (event->key()) {
    case Qt::Key_Up:
        step(1);
        return true;
    case Qt::Key_Down:
        step(-1);
        return true;
    case Qt::Key_PageUp:
        step(10);
        return true;
    case Qt::Key_PageDown:
        step(-10);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (event->modifiers() & Qt::ControlModifier)
            step(1);
        return true;
    default:
        break;
    }
    const QString typed = event->text();
    if (typed.size() != 1 || !typed.front().isPrint() ||
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false; // editing and navigation keys, shortcuts: the line edit's own handling
    const QChar c = typed.front();
    if (c.isDigit() && c.unicode() < 128)
        return false;
    if (c != QLatin1Char('+') && c != QLatin1Char('-'))
        QApplication::beep();
    return true;
}

bool SpinEdit::handleWheel(QWheelEvent* event) {
    if (!isEnabled())
        return false;
    m_wheelRemainder += event->angleDelta().y();
    const int notches = m_wheelRemainder / kWheelNotch;
    m_wheelRemainder -= notches * kWheelNotch;
    if (notches != 0)
        step(notches);
    event->accept();
    return true;
}

bool SpinEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_editor) {
        switch (event->type()) {
        case QEvent::KeyPress:
            return handleKey(static_cast<QKeyEvent*>(event));
        case QEvent::FocusIn: {
            QPalette pal = m_editor->palette();
            m_textColorBeforeFocus = pal.color(QPalette::Text);
            pal.setColor(QPalette::Text, kFocusTextColor);
            m_editor->setPalette(pal);
            // Deferred, so that the mouse press that gave the focus does not undo it.
            QMetaObject::invokeMethod(m_editor, &QLineEdit::selectAll, Qt::QueuedConnection);
            return false;
        }
        case QEvent::FocusOut: {
            QPalette pal = m_editor->palette();
            pal.setColor(QPalette::Text, m_textColorBeforeFocus);
            m_editor->setPalette(pal);
            return false;
        }
        case QEvent::MouseButtonRelease:
            // X11's middle-button paste of the selection would bypass the digit check.
            return static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton;
        case QEvent::Wheel:
            return handleWheel(static_cast<QWheelEvent*>(event));
        default:
            return false;
        }
    }
    if ((watched == m_up || watched == m_down) && event->type() == QEvent::Wheel)
        return handleWheel(static_cast<QWheelEvent*>(event));
    return QWidget::eventFilter(watched, event);
}

void SpinEdit::wheelEvent(QWheelEvent* event) {
    if (!handleWheel(event))
        QWidget::wheelEvent(event);
}

void SpinEdit::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(kFrameColor);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void SpinEdit::layoutChildren() {
    const QRect inner = rect().adjusted(kFrame, kFrame, -kFrame, -kFrame);
    const int buttonsLeft = inner.right() + 1 - kButtonWidth;
    const int upHeight = inner.height() / 2;
    m_editor->setGeometry(inner.left() + 1, inner.top(), buttonsLeft - inner.left() - 1,
                          inner.height());
    m_up->setGeometry(buttonsLeft, inner.top(), kButtonWidth, upHeight);
    m_down->setGeometry(buttonsLeft, inner.top() + upHeight, kButtonWidth,
                        inner.height() - upHeight);
}

void SpinEdit::placeLabel() {
    if (m_label)
        m_label->move(x(), y() - m_label->height() - kLabelMargin);
}

void SpinEdit::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutChildren();
    placeLabel();
}

void SpinEdit::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    placeLabel();
}

void SpinEdit::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_label && !m_label->text().isEmpty()) {
        placeLabel();
        m_label->show();
    }
}

void SpinEdit::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Only an explicit hide of the box hides its caption; a hidden parent hides both anyway.
    if (m_label && isHidden())
        m_label->hide();
}

void SpinEdit::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange && m_label) {
        m_label->setFont(font());
        m_label->adjustSize();
        placeLabel();
    }
}

} // namespace pelmora::ui

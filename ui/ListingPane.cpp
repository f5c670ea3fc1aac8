#include "ListingPane.h"

#include "MemoLines.h"

#include <QFont>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

#include <string>

namespace pelmora::ui {

namespace {

// CR LF line ends become the "\n" the text document expects, in one pass over the bytes.
QString displayText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        out.push_back(text[i]);
    }
    return QString::fromUtf8(out.data(), static_cast<qsizetype>(out.size()));
}

} // namespace

ListingPane::ListingPane(QWidget* parent) : QPlainTextEdit(parent), m_lines(new MemoLines(this)) {
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::black);
    pal.setColor(QPalette::Text, QColor(0, 255, 0));
    setPalette(pal);

    QFont listingFont(QStringLiteral("Segoe UI"));
    listingFont.setPixelSize(12);
    listingFont.setStyleHint(QFont::SansSerif);
    setFont(listingFont);

    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);

    connect(m_lines, &MemoLines::refreshDue, this, &ListingPane::refreshFromLines);
}

qsizetype ListingPane::sliceEnd(qsizetype from) const {
    // A slice ends just before the newline that closes its last line; every later slice starts
    // with that newline, which opens a new block when it is appended.
    qsizetype pos = from > 0 ? from + 1 : 0;
    for (int line = 1;; ++line) {
        const qsizetype newline = m_fillText.indexOf(QLatin1Char('\n'), pos);
        if (newline < 0)
            return m_fillText.size();
        if (line == kLinesPerSlice)
            return newline;
        pos = newline + 1;
    }
}

void ListingPane::refreshFromLines() {
    ++m_generation;
    m_fillText = displayText(m_lines->text());
    m_fillOffset = sliceEnd(0);
    setPlainText(m_fillOffset == m_fillText.size() ? m_fillText : m_fillText.left(m_fillOffset));
    moveCursor(QTextCursor::Start);
    verticalScrollBar()->setValue(0);
    if (!isFilling()) {
        m_fillText.clear();
        m_fillOffset = 0;
        emit viewComplete();
        return;
    }
    // Appended slices must not become steps the user could undo.
    document()->setUndoRedoEnabled(false);
    QMetaObject::invokeMethod(
        this, [this, g = m_generation] { appendNextSlice(g); }, Qt::QueuedConnection);
}

void ListingPane::appendNextSlice(quint64 generation) {
    if (generation != m_generation || !isFilling())
        return;
    const qsizetype end = sliceEnd(m_fillOffset);
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringView(m_fillText).mid(m_fillOffset, end - m_fillOffset).toString());
    m_fillOffset = end;
    if (isFilling()) {
        QMetaObject::invokeMethod(
            this, [this, generation] { appendNextSlice(generation); }, Qt::QueuedConnection);
        return;
    }
    m_fillText.clear();
    m_fillOffset = 0;
    document()->setUndoRedoEnabled(true);
    emit viewComplete();
}

} // namespace pelmora::ui

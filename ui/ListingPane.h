#pragma once

#include <QPlainTextEdit>

namespace pelmora::ui {

class MemoLines;

// The listing pane: lime text on black, word-wrapped, vertical scroll bar always on. It is a
// view of Lines(): the exact text lives there and is copied in once per event-loop turn after
// it changed. The user may type here; the next change of Lines() replaces whatever was typed.
//
// A listing of many lines (a 65535-entry table) is copied in slices: the first screenful and
// more in the turn of the refresh, the rest over the following turns, so that the window never
// stalls for the whole document. isFilling() tells whether slices are still to come;
// viewComplete() is emitted when the view holds the whole text.
class ListingPane : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit ListingPane(QWidget* parent = nullptr);

    MemoLines* Lines() const { return m_lines; }

    bool isFilling() const { return m_fillOffset < m_fillText.size(); }

    // Lines copied in the turn of the refresh and in each later turn.
    static constexpr int kLinesPerSlice = 4096;

signals:
    void viewComplete();

private:
    void refreshFromLines();
    void appendNextSlice(quint64 generation);
    qsizetype sliceEnd(qsizetype from) const;

    MemoLines* m_lines = nullptr;
    QString m_fillText;
    qsizetype m_fillOffset = 0;
    // Bumped by every refresh, so a slice queued for an older text is dropped.
    quint64 m_generation = 0;
};

} // namespace pelmora::ui

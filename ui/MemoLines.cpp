/*
 * Holds the listing text and coalesces its change notices: each edit marks it changed, and one
 * queued deliverRefresh emits refreshDue only once no update bracket is open.
 */
#include "MemoLines.h"

namespace pelmora::ui {

MemoLines::MemoLines(QObject* parent) : QObject(parent) {}

void MemoLines::Clear() {
    m_text.clear();
    markChanged();
}

void MemoLines::Add(std::string_view utf8) {
    m_text.append(utf8);
    m_text.append("\r\n");
    markChanged();
}

void MemoLines::BeginUpdate() {
    ++m_updateCount;
}

void MemoLines::EndUpdate() {
    // An unmatched EndUpdate is ignored, so the count never goes below zero.
    if (m_updateCount == 0)
        return;
    if (--m_updateCount == 0 && m_changed)
        scheduleRefresh();
}

void MemoLines::resetUpdateCount() {
    m_updateCount = 0;
    if (m_changed)
        scheduleRefresh();
}

void MemoLines::markChanged() {
    m_changed = true;
    if (m_updateCount == 0)
        scheduleRefresh();
}

void MemoLines::scheduleRefresh() {
    if (m_refreshQueued)
        return;
    m_refreshQueued = true;
    QMetaObject::invokeMethod(this, &MemoLines::deliverRefresh, Qt::QueuedConnection);
}

void MemoLines::deliverRefresh() {
    // Cleared before emitting, so a refreshDue receiver that edits the text can queue the next
    // refresh.
    m_refreshQueued = false;
    // A bracket opened after the request was queued: its EndUpdate asks again.
    if (m_updateCount != 0 || !m_changed)
        return;
    m_changed = false;
    emit refreshDue();
}

} // namespace pelmora::ui

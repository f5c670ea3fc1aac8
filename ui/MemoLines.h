#pragma once

#include <QObject>

#include <string>
#include <string_view>

namespace pelmora::ui {

// The exact text of the listing pane, lines joined by CR LF, and the rule by which its view is
// brought up to date: once per turn of the event loop after a change, and only while no
// update bracket is open, never once per Add.
class MemoLines : public QObject {
    Q_OBJECT

public:
    explicit MemoLines(QObject* parent = nullptr);

    void Clear();
    // Appends the UTF-8 line and a CR LF.
    void Add(std::string_view utf8);

    // Brackets nest; the view is refreshed only once the count is back to zero.
    void BeginUpdate();
    void EndUpdate();
    int updateCount() const { return m_updateCount; }
    // Error recovery: closes whatever brackets a failed run left open.
    void resetUpdateCount();

    const std::string& text() const { return m_text; }

signals:
    // Emitted at most once per event-loop turn, when the text changed since the last refresh
    // and no bracket is open. The view reads text() then.
    void refreshDue();

private:
    void markChanged();
    void scheduleRefresh();
    void deliverRefresh();

    std::string m_text;
    int m_updateCount = 0;
    bool m_changed = false;
    bool m_refreshQueued = false;
};

} // namespace pelmora::ui

// The listing pane and its lines: exact CR LF text, update brackets, and a view that is
// refreshed once per event-loop turn.
#include "ListingPane.h"
#include "MemoLines.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace pelmora::ui {
namespace {

// Each test gets a shown, exposed pane. The extra turn lets work queued while showing finish, so
// spies created later count only the test's own refreshes.
class ListingPaneTest : public ::testing::Test {
protected:
    void SetUp() override {
        pane.resize(716, 160);
        pane.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
        QCoreApplication::processEvents();
    }

    ListingPane pane;
    // Declared after pane, because members are initialised in declaration order and this reference
    // reads the pane's lines.
    MemoLines& lines = *pane.Lines();
};

TEST_F(ListingPaneTest, LooksLikeTheListing) {
    EXPECT_EQ(pane.palette().color(QPalette::Base), QColor(0, 0, 0));
    EXPECT_EQ(pane.palette().color(QPalette::Text), QColor(0, 255, 0));
    EXPECT_EQ(pane.font().pixelSize(), 12);
    EXPECT_EQ(pane.lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(pane.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(pane.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_FALSE(pane.isReadOnly());
    EXPECT_TRUE(pane.tabChangesFocus());
    // A fresh pane starts with no lines.
    EXPECT_TRUE(lines.text().empty());
}

TEST_F(ListingPaneTest, AddAndClearKeepTheExactText) {
    struct Case {
        std::vector<std::string> added;
        std::string text;
    };
    // Add appends the line plus CR LF, so an empty string still makes a line ("a", "", "b" gives
    // "a\r\n\r\nb\r\n"). UTF-8 bytes pass through unchanged.
    const Case cases[] = {
        {{}, ""},
        {{"a"}, "a\r\n"},
        {{"a", "", "b"}, "a\r\n\r\nb\r\n"},
        {{"const SinTable: array[0..3] of Integer = (", "  2047, 4094", ");"},
         "const SinTable: array[0..3] of Integer = (\r\n  2047, 4094\r\n);\r\n"},
        {{"0,5 d\xc3\xa9j\xc3\xa0"}, "0,5 d\xc3\xa9j\xc3\xa0\r\n"},
    };
    for (const Case& c : cases) {
        // Adding before Clear shows that Clear drops text left from the previous case.
        lines.Add("left over");
        lines.Clear();
        for (const std::string& s : c.added)
            lines.Add(s);
        EXPECT_EQ(lines.text(), c.text) << "after " << c.added.size() << " lines";
    }
}

TEST_F(ListingPaneTest, ViewIsRefreshedOncePerEventLoopTurnWithLfLineEnds) {
    // Counts emissions of refreshDue, one per refresh of the view.
    QSignalSpy refreshes(&lines, &MemoLines::refreshDue);
    lines.Clear();
    lines.Add("first");
    lines.Add("0,5 d\xc3\xa9j\xc3\xa0");
    lines.Add("third");
    // Adds only mark the view as due; nothing is emitted or shown until the event loop turns.
    EXPECT_EQ(refreshes.count(), 0) << "never per Add";
    EXPECT_EQ(pane.toPlainText(), QString());
    QCoreApplication::processEvents();
    EXPECT_EQ(refreshes.count(), 1);
    // The view holds LF line ends, with the UTF-8 bytes read as text.
    EXPECT_EQ(pane.toPlainText(), QStringLiteral("first\n0,5 d\u00e9j\u00e0\nthird\n"));
    QCoreApplication::processEvents();
    EXPECT_EQ(refreshes.count(), 1) << "nothing changed, nothing to refresh";
}

TEST_F(ListingPaneTest, NestedBracketsRefreshOnlyWhenClosedToZero) {
    QSignalSpy refreshes(&lines, &MemoLines::refreshDue);
    lines.BeginUpdate();
    lines.BeginUpdate();
    lines.Clear();
    lines.Add("x");
    // Two brackets are open.
    EXPECT_EQ(lines.updateCount(), 2);
    // A turn with brackets open emits nothing.
    QCoreApplication::processEvents();
    lines.EndUpdate();
    QCoreApplication::processEvents();
    EXPECT_EQ(refreshes.count(), 0) << "one bracket still open";
    EXPECT_EQ(pane.toPlainText(), QString());
    // Closing the last bracket makes a refresh due. The Add in the same turn joins it, so one
    // emission shows both lines.
    lines.EndUpdate();
    lines.Add("y"); // same turn: coalesced with the bracket's refresh
    EXPECT_EQ(refreshes.count(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(refreshes.count(), 1);
    EXPECT_EQ(pane.toPlainText(), QStringLiteral("x\ny\n"));

    lines.EndUpdate(); // unbalanced: ignored, the count never goes negative
    EXPECT_EQ(lines.updateCount(), 0);
}

TEST_F(ListingPaneTest, BracketOpenedBeforeTheQueuedRefreshRunsHoldsItBack) {
    QSignalSpy refreshes(&lines, &MemoLines::refreshDue);
    lines.Add("a"); // queues a refresh
    lines.BeginUpdate();
    // The bracket was opened after the refresh was queued, yet it still keeps that refresh from
    // running in this turn.
    QCoreApplication::processEvents();
    EXPECT_EQ(refreshes.count(), 0);
    lines.EndUpdate();
    QCoreApplication::processEvents();
    EXPECT_EQ(refreshes.count(), 1);
    EXPECT_EQ(pane.toPlainText(), QStringLiteral("a\n"));
}

TEST_F(ListingPaneTest, ResetUpdateCountClosesBracketsLeftOpen) {
    QSignalSpy refreshes(&lines, &MemoLines::refreshDue);
    lines.BeginUpdate();
    lines.BeginUpdate();
    lines.Add("partial");
    // Closes both brackets at once and leaves the refresh for the text added inside them due.
    lines.resetUpdateCount();
    EXPECT_EQ(lines.updateCount(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(refreshes.count(), 1);
    EXPECT_EQ(pane.toPlainText(), QStringLiteral("partial\n"));
}

TEST_F(ListingPaneTest, RefreshShowsTheTopAndReplacesWhatTheUserTyped) {
    // 500 lines are far taller than the 160-pixel pane, so the scroll bar has a range to move.
    for (int i = 0; i < 500; ++i)
        lines.Add("line " + std::to_string(i));
    QCoreApplication::processEvents();
    pane.verticalScrollBar()->setValue(pane.verticalScrollBar()->maximum());
    ASSERT_GT(pane.verticalScrollBar()->value(), 0);
    // The pane is not read-only, so typed text enters the view.
    QTest::keyClicks(&pane, QStringLiteral("typed"));
    ASSERT_TRUE(pane.toPlainText().contains(QStringLiteral("typed")));

    lines.Clear();
    for (int i = 0; i < 500; ++i)
        lines.Add("again " + std::to_string(i));
    QCoreApplication::processEvents();
    // A refresh scrolls to the top and puts the cursor at position 0.
    EXPECT_EQ(pane.verticalScrollBar()->value(), 0);
    EXPECT_EQ(pane.textCursor().position(), 0);
    EXPECT_FALSE(pane.toPlainText().contains(QStringLiteral("typed")));
    // Typing changed only the view; lines never held the typed text.
    EXPECT_EQ(lines.text().find("typed"), std::string::npos);
}

// Runs event-loop turns until the pane holds the whole text; returns how many it took.
int finishFilling(ListingPane& pane) {
    // Capped at 1000 turns, so a pane that never completes fails the comparison instead of hanging
    // the run.
    int turns = 0;
    while (pane.isFilling() && turns < 1000) {
        QCoreApplication::processEvents();
        ++turns;
    }
    return turns;
}

TEST_F(ListingPaneTest, LongListingsArriveInSlicesAndEndExact) {
    // The pane adds k lines per slice.
    constexpr int k = ListingPane::kLinesPerSlice;
    struct Case {
        int lines;
        int laterTurns;
    };
    // A listing shorter than k fills in the first turn. k and k + 1 lines need one more turn, and
    // 3k + 5 lines need three more.
    const Case cases[] = {
        {0, 0}, {1, 0}, {k - 1, 0}, {k, 1}, {k + 1, 1}, {3 * k + 5, 3},
    };
    for (const Case& c : cases) {
        // A new spy per case, so each listing must emit viewComplete exactly once, the empty
        // listing included.
        QSignalSpy complete(&pane, &ListingPane::viewComplete);
        lines.Clear();
        QString expected;
        for (int i = 0; i < c.lines; ++i) {
            // Every seventh line empty, to check that empty lines survive a slice boundary.
            const std::string line = i % 7 == 3 ? std::string() : "entry " + std::to_string(i);
            lines.Add(line);
            expected += QString::fromStdString(line) + QLatin1Char('\n');
        }
        QCoreApplication::processEvents();
        // After the first turn, the view may hold at most k lines plus the empty block after the
        // last LF.
        EXPECT_LE(pane.blockCount(), k + 1) << c.lines << " lines, first turn";
        EXPECT_EQ(pane.verticalScrollBar()->value(), 0) << c.lines << " lines";
        EXPECT_EQ(finishFilling(pane), c.laterTurns) << c.lines << " lines";
        EXPECT_EQ(pane.toPlainText(), expected) << c.lines << " lines";
        EXPECT_EQ(complete.count(), 1) << c.lines << " lines";
        EXPECT_EQ(pane.textCursor().position(), 0) << c.lines << " lines";
        // Filling leaves nothing to undo.
        EXPECT_FALSE(pane.document()->isUndoAvailable()) << c.lines << " lines";
    }
}

TEST_F(ListingPaneTest, NewTextWhileFillingReplacesTheOldOne) {
    for (int i = 0; i < 3 * ListingPane::kLinesPerSlice; ++i)
        lines.Add("old " + std::to_string(i));
    QCoreApplication::processEvents();
    // 3k lines cannot fit in one turn, so filling is still running here.
    ASSERT_TRUE(pane.isFilling());
    lines.Clear();
    lines.Add("new");
    finishFilling(pane);
    // Only the new text remains; slices of the old text are not appended after it.
    EXPECT_EQ(pane.toPlainText(), QStringLiteral("new\n"));
}

// Not an assertion: prints how long a refresh of the largest listings takes on this machine.
TEST_F(ListingPaneTest, PrintsRefreshTimeOfTheLargestListings) {
    struct Case {
        const char* name;
        std::function<void()> fill;
    };
    const Case cases[] = {
        {"65535-entry list",
         [this] {
             lines.Add("// 65535 entries");
             // Values run from 30000 to 30999 and repeat. i % 16384 == 0 marks four lines: i = 0,
             // 16384, 32768 and 49152.
             for (int i = 0; i < 65535; ++i)
                 lines.Add("  " + std::to_string(i) + ":\t" + std::to_string(30000 + i % 1000) +
                           (i % 16384 == 0 ? "\t// quadrant start" : "\t//"));
             lines.Add("// end");
         }},
        {"one 400 KB array line",
         [this] {
             std::string row;
             // Every value has five digits plus ", ", so the row is 65535 × 7 = 458745 bytes.
             for (int i = 0; i < 65535; ++i)
                 row += std::to_string(30000 + i % 1000) + ", ";
             lines.Add("const SinTable: array[0..65534] of Integer = (");
             lines.Add(row);
             lines.Add(");");
         }},
    };
    for (const Case& c : cases) {
        lines.Clear();
        // Finishes any refresh left from the previous case so it is not timed.
        finishFilling(pane);
        // The bracket holds the refresh until EndUpdate, so the whole fill shows up in the first
        // timed turn.
        lines.BeginUpdate();
        c.fill();
        lines.EndUpdate();
        QElapsedTimer timer;
        timer.start();
        QCoreApplication::processEvents();
        // repaint paints at once, so the first figure includes painting.
        pane.repaint();
        const qint64 firstTurnMs = timer.elapsed();
        qint64 longestTurnMs = firstTurnMs;
        while (pane.isFilling()) {
            QElapsedTimer turn;
            turn.start();
            QCoreApplication::processEvents();
            longestTurnMs = std::max(longestTurnMs, turn.elapsed());
        }
        std::cout << "[ timing   ] " << c.name << " (" << lines.text().size()
                  << " bytes): first turn with paint " << firstTurnMs << " ms, longest turn "
                  << longestTurnMs << " ms, whole view " << timer.elapsed() << " ms\n";
        // This is the only check: something reached the view.
        EXPECT_FALSE(pane.toPlainText().isEmpty()) << c.name;
    }
}

} // namespace
} // namespace pelmora::ui

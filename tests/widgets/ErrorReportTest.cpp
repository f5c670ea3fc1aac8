// The error report and the guard every Qt entry into our handlers goes through.
#include "ErrorReport.h"
#include "EventGuard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace pelmora::ui {
namespace {

// Collects every report into a vector while the handler is installed; TearDown puts the default
// back.
class EventGuardTest : public ::testing::Test {
protected:
    void SetUp() override {
        ErrorReport::setHandler([this](const QString& m) { reports.push_back(m); });
    }
    void TearDown() override { ErrorReport::resetHandler(); }

    std::vector<QString> reports;
};

struct GuardCase {
    const char* name;
    std::function<void()> handler;
    std::vector<QString> expected;
};

TEST_F(EventGuardTest, ReportsWhatEscapesTheHandlerOnce) {
    // Each case pairs what escapes the handler with the reports expected. A normal return or an
    // empty std::function gives none; a standard exception gives its what(); anything else gives
    // "Unknown error"; UTF-8 bytes in what() are read as UTF-8.
    const GuardCase cases[] = {
        {"returns normally", [] {}, {}},
        {"empty handler", nullptr, {}},
        {"std::runtime_error",
         [] { throw std::runtime_error("Floating point overflow"); },
         {"Floating point overflow"}},
        {"std::logic_error subclass",
         [] { throw std::out_of_range("index out of range"); },
         {"index out of range"}},
        {"non-standard exception", [] { throw 42; }, {"Unknown error"}},
        {"UTF-8 message",
         [] { throw std::runtime_error("d\xc3\xa9passement"); },
         {QStringLiteral("d\u00e9passement")}},
    };
    for (const GuardCase& c : cases) {
        reports.clear();
        // Called directly, outside any Qt event, so each case checks the guard alone.
        guardEvent(c.handler);
        EXPECT_EQ(reports, c.expected) << c.name;
    }
}

TEST_F(EventGuardTest, AThrowingReportDoesNotEscapeTheGuard) {
    // Here the report itself throws, and the guard must swallow that second exception too.
    ErrorReport::setHandler([](const QString&) { throw std::runtime_error("report failed"); });
    EXPECT_NO_THROW(guardEvent([] { throw std::runtime_error("first"); }));
}

TEST(ErrorReportTest, DefaultIsAModalErrorBoxWithOneOkButton) {
    // There is no fixture here, so a handler left by an earlier test could still be installed
    // without this reset.
    ErrorReport::resetHandler();
    bool seen = false;
    // The box runs its own event loop; inspect and close it from inside that loop.
    QTimer::singleShot(0, [&seen] {
        // The zero-delay timer fires only once show() below is blocked in the box's own loop, so
        // the active modal widget is the box.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = true;
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Pelmora"));
        EXPECT_EQ(box->text(), QStringLiteral("Invalid floating point operation"));
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        EXPECT_EQ(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
        EXPECT_TRUE(box->isModal());
        // Clicking OK ends the box's loop and lets show() return; without it the test would never
        // finish.
        box->button(QMessageBox::Ok)->click();
    });
    ErrorReport::show(QStringLiteral("Invalid floating point operation"));
    // True only if the timer found the box while show() was running.
    EXPECT_TRUE(seen);
}

TEST(ErrorReportTest, HandlerReplacesTheBoxUntilReset) {
    QStringList got;
    // The handler captures a local by reference.
    ErrorReport::setHandler([&got](const QString& m) { got << m; });
    ErrorReport::show(QStringLiteral("one"));
    ErrorReport::show(QStringLiteral("two"));
    // Reset before the check and before got goes out of scope. That way no handler holding a
    // dangling reference stays installed, even if the expectation fails.
    ErrorReport::resetHandler();
    EXPECT_EQ(got, (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
}

} // namespace
} // namespace pelmora::ui

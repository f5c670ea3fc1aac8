// Clickable labels: a left click runs the callback with the label as sender; its tag tells the
// labels of one family apart.
#include "ClickLabel.h"
#include "ErrorReport.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

namespace pelmora::ui {
namespace {

// Seven labels with tags 8 to 32 sit in one row on a shown window. Every label shares one callback
// that appends its sender to senders, so a test reads who was clicked, and how often, from that
// vector.
class ClickLabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reports go into reports instead of to the default handler. TearDown restores the default
        // so later tests are not affected.
        ErrorReport::setHandler([this](const QString& m) { reports << m; });
        window.resize(400, 100);
        int x = 10;
        // Each label's text is its tag as a number. That lets the click test compare tag() with
        // text().toInt(), e.g. "24" gives 24.
        for (int tag : {8, 10, 12, 14, 16, 24, 32}) {
            auto* label = new ClickLabel(QString::number(tag), &window);
            label->setTag(tag);
            // Labels start at x 10 and step 30 to the right (10, 40, ... 190), all at y 61.
            label->move(x, 61);
            label->adjustSize();
            label->setOnClick([this](ClickLabel* sender) { senders.push_back(sender); });
            labels.push_back(label);
            x += 30;
        }
        window.show();
        // QTest mouse events need a mapped window, and waiting for exposure makes the clicks reach
        // the labels.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void TearDown() override { ErrorReport::resetHandler(); }

    QWidget window;
    std::vector<ClickLabel*> labels;
    std::vector<ClickLabel*> senders;
    QStringList reports;
};

TEST_F(ClickLabelTest, LeftClickRunsTheCallbackWithTheLabelAndItsTag) {
    for (ClickLabel* label : labels) {
        // Cleared for each label so that a count of 1 belongs to this click alone.
        senders.clear();
        QTest::mouseClick(label, Qt::LeftButton);
        ASSERT_EQ(senders.size(), 1u) << "label " << label->text().toStdString();
        EXPECT_EQ(senders.front(), label);
        EXPECT_EQ(senders.front()->tag(), label->text().toInt());
    }
}

TEST_F(ClickLabelTest, OnlyALeftPressAndReleaseOverTheLabelCount) {
    ClickLabel* label = labels.front();
    struct Case {
        const char* name;
        std::function<void()> act;
        std::size_t clicks;
    };
    const QPoint inside(2, 2);
    // Forty pixels past the label's right edge, so a release there lies outside the label's
    // rectangle.
    const QPoint outside(label->width() + 40, 2);
    // The cases run in order on one label and depend on each other. "press only" leaves the left
    // button down, and the next case releases it over the label, which is why that lone release
    // counts as one click.
    const Case cases[] = {
        {"right click", [&] { QTest::mouseClick(label, Qt::RightButton, {}, inside); }, 0},
        {"middle click", [&] { QTest::mouseClick(label, Qt::MiddleButton, {}, inside); }, 0},
        {"press only", [&] { QTest::mousePress(label, Qt::LeftButton, {}, inside); }, 0},
        {"release over it after a press",
         [&] { QTest::mouseRelease(label, Qt::LeftButton, {}, inside); }, 1},
        {"press, release elsewhere",
         [&] {
             QTest::mousePress(label, Qt::LeftButton, {}, inside);
             QTest::mouseRelease(label, Qt::LeftButton, {}, outside);
         },
         0},
    };
    for (const Case& c : cases) {
        senders.clear();
        c.act();
        EXPECT_EQ(senders.size(), c.clicks) << c.name;
    }
}

TEST_F(ClickLabelTest, KeepsThePointerAndTagDefaultsToZero) {
    // Qt sets this attribute only when setCursor is called on the widget, so false means the label
    // keeps the inherited pointer.
    EXPECT_FALSE(labels.front()->testAttribute(Qt::WA_SetCursor));
    // Never shown and without a parent; the click only checks that a label with no callback takes
    // a click quietly.
    ClickLabel plain(QStringLiteral("plain"));
    EXPECT_EQ(plain.tag(), 0);
    QTest::mouseClick(&plain, Qt::LeftButton); // no callback attached: nothing happens
}

TEST_F(ClickLabelTest, ExceptionFromTheCallbackIsReportedOnceAndTheLabelStaysUsable) {
    // labels[1] has tag 10. Its recording callback is replaced here, so from now on it no longer
    // appends to senders.
    labels[1]->setOnClick([](ClickLabel*) { throw std::runtime_error("Floating point overflow"); });
    QTest::mouseClick(labels[1], Qt::LeftButton);
    EXPECT_EQ(reports, QStringList{QStringLiteral("Floating point overflow")});
    QTest::mouseClick(labels[2], Qt::LeftButton);
    // Only the second click is recorded, which shows the throw left the window and the other
    // labels working.
    EXPECT_EQ(senders, std::vector<ClickLabel*>{labels[2]});
    EXPECT_EQ(reports.size(), 1);
}

} // namespace
} // namespace pelmora::ui

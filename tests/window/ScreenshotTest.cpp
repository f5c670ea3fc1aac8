// Not a check: with PELMORA_SCREENSHOT=FILE.png in the environment, saves a picture of the
// window as the user first sees it (tools/screenshot.sh). Skipped otherwise.
#include "TForm1.h"

#include <QApplication>
#include <QPixmap>
#include <QTest>

#include <gtest/gtest.h>

TEST(Screenshot, SavesTheShownWindowWhenAsked) {
    const QString file = qEnvironmentVariable("PELMORA_SCREENSHOT");
    if (file.isEmpty())
        GTEST_SKIP() << "PELMORA_SCREENSHOT not set";
    TForm1 form;
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Let the queued refreshes of the listing pane and the chart run before the picture.
    QApplication::processEvents();
    QApplication::processEvents();
    const QPixmap picture = form.grab();
    ASSERT_FALSE(picture.isNull());
    ASSERT_TRUE(picture.save(file)) << "could not write " << file.toStdString();
}

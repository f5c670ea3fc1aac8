// The main icon as the program embeds it (app/pelmora.qrc): every size the desktop asks
// for, square, with an alpha channel whose corners are see-through.

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

namespace {

TEST(MainIcon, EverySizeIsEmbeddedWithAlpha) {
    for (const int size : {16, 24, 32, 48, 256}) {
        const QString path = QStringLiteral(":/icons/pelmora-%1.png").arg(size);
        const QImage image(path);
        ASSERT_FALSE(image.isNull()) << path.toStdString();
        EXPECT_EQ(image.width(), size) << path.toStdString();
        EXPECT_EQ(image.height(), size) << path.toStdString();
        EXPECT_TRUE(image.hasAlphaChannel()) << path.toStdString();
        EXPECT_EQ(image.depth(), 32) << path.toStdString();
    }
}

TEST(MainIcon, RoundedCornersAreTransparentAndCentreIsOpaque) {
    for (const int size : {24, 32, 48, 256}) {
        const QString path = QStringLiteral(":/icons/pelmora-%1.png").arg(size);
        const QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(image.isNull()) << path.toStdString();
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << path.toStdString();
        EXPECT_EQ(qAlpha(image.pixel(size - 1, size - 1)), 0) << path.toStdString();
        EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255) << path.toStdString();
    }
}

} // namespace

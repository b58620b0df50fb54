#include "library/gui/sharedicon.h"

#include <QColor>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace {

// A picture with opaque, half-transparent and transparent pixels, so that a reader that drops or changes any of
// them shows.
QImage Picture()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = y % 3; x < image.width(); x += 3) {
            image.setPixelColor(x, y, QColor(8 * x, 255 - 8 * y, (x * y) % 256, x < 16 ? 255 : 128));
        }
    }
    return image;
}

// What an icon shows where the console puts it: in the tool bar and the menus, enabled and disabled.
void ExpectSamePictures(const QIcon& icon, const QIcon& expected)
{
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes(), expected.availableSizes());
    for (const int size : { 32, 24, 16 }) {
        for (const QIcon::Mode mode : { QIcon::Normal, QIcon::Disabled }) {
            EXPECT_EQ(icon.pixmap(size, mode).toImage(), expected.pixmap(size, mode).toImage())
                << "size " << size << ", mode " << mode;
        }
    }
}

TEST(SharedIcon, ReadsAPictureAsAnIconMadeFromItsFileDoesAndKeepsIt)
{
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    // A PNG picture is read as PNG; a picture of another kind is read as Qt finds it.
    for (const char* name : { "picture.png", "picture.bmp" }) {
        const QString path = directory.filePath(QLatin1String(name));
        ASSERT_TRUE(Picture().save(path));
        const QByteArray pathBytes = path.toLocal8Bit();
        const QIcon icon = sharedicon::Icon(pathBytes.constData());
        ExpectSamePictures(icon, QIcon(path));
        EXPECT_EQ(sharedicon::Icon(pathBytes.constData()).cacheKey(), icon.cacheKey()) << name;
    }
}

TEST(SharedIcon, MakesAPictureItCannotReadIntoTheIconQtMakesOfIt)
{
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const QString notAPicture = directory.filePath(QStringLiteral("text.png"));
    QFile file(notAPicture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write("not a picture"), 13);
    file.close();
    for (const QString& path : { notAPicture, directory.filePath(QStringLiteral("missing.png")) }) {
        const QIcon icon = sharedicon::Icon(path.toLocal8Bit().constData());
        const QIcon expected(path);
        EXPECT_EQ(icon.isNull(), expected.isNull()) << qPrintable(path);
        EXPECT_TRUE(icon.pixmap(32).isNull()) << qPrintable(path);
        EXPECT_EQ(icon.availableSizes(), expected.availableSizes()) << qPrintable(path);
    }
}

} // namespace

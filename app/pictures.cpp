#include "pictures.h"

#include <QImageReader>
#include <QPixmapCache>

namespace pictures {
namespace {

const QString kWindowIcon = QStringLiteral(":/app/pictures/discone.ico");
const QString kHand = QStringLiteral(":/app/pictures/hand.ico");
constexpr QPoint kFingerTip{9, 0};
constexpr int kImageSize = 32;

} // namespace

QString path(Picture picture)
{
    switch (picture) {
    case Picture::FlagUnitedKingdom:
        return lang::flagPath(lang::Language::English);
    case Picture::FlagItaly:
        return lang::flagPath(lang::Language::Italian);
    case Picture::None:
        break;
    }
    return {};
}

QImage iconImage(const QString &path, int size)
{
    QImageReader reader(path);
    for (int index = 0; index < reader.imageCount(); ++index) {
        reader.jumpToImage(index);
        const QImage image = reader.read();
        if (image.size() == QSize(size, size))
            return image;
    }
    return {};
}

namespace {

// Several controls show the same picture: each image is decoded once.
QPixmap cachedPixmap(const QString &path, int size)
{
    const QString key = path + QLatin1Char('@') + QString::number(size);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = QPixmap::fromImage(iconImage(path, size));
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

} // namespace

QPixmap pixmap(Picture picture)
{
    return picture == Picture::None ? QPixmap() : cachedPixmap(path(picture), kImageSize);
}

QPixmap flag(lang::Language language)
{
    return cachedPixmap(lang::flagPath(language), kImageSize);
}

QIcon windowIcon()
{
    return QIcon(kWindowIcon);
}

QCursor handCursor()
{
    return QCursor(cachedPixmap(kHand, kImageSize), kFingerTip.x(), kFingerTip.y());
}

} // namespace pictures

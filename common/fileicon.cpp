#include "fileicon.h"

#include <QImageReader>

PictureError::PictureError(const QString& message)
    : std::runtime_error(message.toStdString())
{
}

void setUpIconThemes() {}

QPixmap fileIcon16(const QString&, qreal)
{
    return {};
}

QPixmap pictureIcon16(const QString& path, qreal dpr)
{
    QImageReader reader(path);
    reader.setScaledSize(QSize(IconSize, IconSize) * dpr);
    QImage image = reader.read();
    if (image.isNull())
        throw PictureError(QStringLiteral("Cannot load the picture \"%1\": %2").arg(path, reader.errorString()));
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

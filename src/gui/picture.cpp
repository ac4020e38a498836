/*
 * Turns PNG files and built-in premultiplied pixel arrays into pixmaps, reading PNG with its
 * format fixed so no image plugin is consulted.
 */
#include "gui/picture.h"

#include <QImageReader>

namespace gui {

QPixmap pngPicture(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QPixmap pixelPicture(const std::uint32_t* argb, int width, int height)
{
    return QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(argb), width, height,
                                     QImage::Format_ARGB32_Premultiplied));
}

} // namespace gui

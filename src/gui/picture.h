#pragma once
// Pictures of the first frame, read without loading Qt's image plugins.
#include <QPixmap>

#include <cstdint>

class QString;

namespace gui {

// A PNG picture, e.g. from the resources. Qt's usual reading asks every image
// plugin (GIF, ICO, JPEG, SVG with its module) whether it reads PNG, which
// loads them all; naming the format and not guessing it reads the picture
// with the built-in PNG reader alone. A null pixmap when it cannot be read.
QPixmap pngPicture(const QString& path);

// A picture from premultiplied ARGB32 pixels built into the program: nothing
// to decode.
QPixmap pixelPicture(const std::uint32_t* argb, int width, int height);
// The same for one of the generated pictures (pixels::heart, ...).
template <class Pixels>
QPixmap pixelPicture()
{
    return pixelPicture(Pixels::argb, Pixels::width, Pixels::height);
}

} // namespace gui

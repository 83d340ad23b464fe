#include "platform/gui/PngDecoder.h"

// Where libpng is not a system library (Windows), Qt's own PNG reader,
// built into QtGui, decodes the pictures in the same formats.
QImage DecodePng(QByteArrayView bytes)
{
    QImage image;
    if (bytes.isEmpty() || !image.loadFromData(bytes, "PNG"))
        return {};
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

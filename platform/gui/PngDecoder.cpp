#include "platform/gui/PngDecoder.h"

#include <png.h>

#include <QSysInfo>

namespace {

// libpng's simplified interface reports errors through its return values,
// so no error jumps past this program's frames.
struct TPngRead {
    png_image image{};
    TPngRead() { image.version = PNG_IMAGE_VERSION; }
    ~TPngRead() { png_image_free(&image); }
    TPngRead(const TPngRead&) = delete;
    TPngRead& operator=(const TPngRead&) = delete;
};

} // namespace

QImage DecodePng(QByteArrayView bytes)
{
    TPngRead read;
    if (bytes.isEmpty()
        || png_image_begin_read_from_memory(&read.image, bytes.data(), static_cast<size_t>(bytes.size())) == 0)
        return {};
    const bool transparent = (read.image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    // QImage's 32-bit formats hold 0xAARRGGBB words in the machine's order.
    read.image.format = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    QImage image(static_cast<int>(read.image.width), static_cast<int>(read.image.height),
                 transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        return {};
    const auto rowBytes = static_cast<png_int_32>(image.bytesPerLine());
    if (png_image_finish_read(&read.image, nullptr, image.bits(), rowBytes, nullptr) == 0)
        return {};
    return image;
}

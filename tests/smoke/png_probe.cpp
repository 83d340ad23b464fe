// Reads a compositor's screenshot for the Wayland smoke test, where no
// client can read another's pixels: finds the window in the picture and
// reads its pixels, as x11_probe does for an X window.
//   png_probe bounds FILE RRGGBB                   prints X Y W H of what
//                                                  differs from the colour
//   png_probe outline FILE W H RRGGBB              prints X Y of the first
//                                                  W x H rectangle outline
//                                                  drawn in the colour
//                                                  around something else
//   png_probe pixel FILE X Y                       prints RRGGBB
//   png_probe count FILE X Y W H RRGGBB TOL        prints how many pixels lie
//                                                  within TOL of the colour
// Exits with 1 when nothing is found or the area lies outside the picture.
#include "PixelCount.h"

#include <QImage>
#include <QRect>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

QRgb parseColour(const char* text)
{
    return static_cast<QRgb>(std::strtoul(text, nullptr, 16)) & 0xFFFFFFu;
}

QRgb rgbAt(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFFu;
}

int usage()
{
    std::fputs("usage: png_probe bounds FILE RRGGBB | outline FILE W H RRGGBB | pixel FILE X Y"
               " | count FILE X Y W H RRGGBB TOL\n",
               stderr);
    return 2;
}

// The smallest rectangle holding every pixel of another colour than the
// background.
int printBounds(const QImage& image, QRgb background)
{
    QRect found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (rgbAt(image, x, y) != background)
                found |= QRect(x, y, 1, 1);
    if (found.isEmpty())
        return 1;
    std::printf("%d %d %d %d\n", found.x(), found.y(), found.width(), found.height());
    return 0;
}

bool isOutline(const QImage& image, int left, int top, int w, int h, QRgb colour)
{
    // A filled area of the colour is no outline.
    if (w > 2 && h > 2 && rgbAt(image, left + 1, top + 1) == colour)
        return false;
    for (int i = 0; i < w; ++i)
        if (rgbAt(image, left + i, top) != colour || rgbAt(image, left + i, top + h - 1) != colour)
            return false;
    for (int i = 0; i < h; ++i)
        if (rgbAt(image, left, top + i) != colour || rgbAt(image, left + w - 1, top + i) != colour)
            return false;
    return true;
}

int printOutline(const QImage& image, int w, int h, QRgb colour)
{
    for (int y = 0; y + h <= image.height(); ++y)
        for (int x = 0; x + w <= image.width(); ++x)
            if (rgbAt(image, x, y) == colour && isOutline(image, x, y, w, h, colour)) {
                std::printf("%d %d\n", x, y);
                return 0;
            }
    return 1;
}

int printCount(const QImage& image, const QRect& area, pixelprobe::Rgb want, int tolerance)
{
    if (!image.rect().contains(area))
        return 1;
    const long count = pixelprobe::countNear(area.width(), area.height(), want, tolerance, [&](int x, int y) {
        const QRgb c = image.pixel(area.left() + x, area.top() + y);
        return pixelprobe::Rgb{qRed(c), qGreen(c), qBlue(c)};
    });
    std::printf("%ld\n", count);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return usage();
    const std::string command = argv[1];
    const QImage image(QString::fromLocal8Bit(argv[2]));
    if (image.isNull()) {
        std::fprintf(stderr, "png_probe: cannot read %s\n", argv[2]);
        return 1;
    }

    if (command == "bounds" && argc == 4)
        return printBounds(image, parseColour(argv[3]));
    if (command == "outline" && argc == 6)
        return printOutline(image, std::atoi(argv[3]), std::atoi(argv[4]), parseColour(argv[5]));
    if (command == "pixel" && argc == 5) {
        const int x = std::atoi(argv[3]);
        const int y = std::atoi(argv[4]);
        if (!image.valid(x, y))
            return 1;
        std::printf("%06X\n", rgbAt(image, x, y));
        return 0;
    }
    if (command == "count" && argc == 9) {
        const QRect area(std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]));
        return printCount(image, area, pixelprobe::parseRgb(argv[7]), std::atoi(argv[8]));
    }
    return usage();
}

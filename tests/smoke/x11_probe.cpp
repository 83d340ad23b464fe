// A small X11 client for the smoke test: asks a window to close as a window
// manager would, and reads its pixels.
//   x11_probe close WINDOW
//   x11_probe pixel WINDOW X Y                 prints RRGGBB
//   x11_probe count WINDOW X Y W H RRGGBB TOL  prints how many pixels lie
//                                              within TOL of the colour
#include "PixelCount.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using pixelprobe::Rgb;

// Each channel is cut out by the image's own mask, but the shifts are fixed, so the result fits
// 0..255 when the masks are 0xFF0000, 0xFF00 and 0xFF. There the pixel value 0x336699 gives 51,
// 102 and 153.
Rgb pixelRgb(XImage* image, int x, int y)
{
    const unsigned long p = XGetPixel(image, x, y);
    return {static_cast<int>((p & image->red_mask) >> 16), static_cast<int>((p & image->green_mask) >> 8),
            static_cast<int>(p & image->blue_mask)};
}

int usage()
{
    std::fputs("usage: x11_probe close W | pixel W X Y | count W X Y WIDTH HEIGHT RRGGBB TOL\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return usage();
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("x11_probe: no display\n", stderr);
        return 1;
    }
    // Base 0 takes the window id in decimal or, with a leading 0x, in hexadecimal.
    const Window window = std::strtoul(argv[2], nullptr, 0);
    const std::string command = argv[1];
    int status = 0;

    if (command == "close") {
        // A close request is a WM_PROTOCOLS client message: format 32 makes the data an array of
        // longs, the first naming the protocol and the second carrying a timestamp.
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        // With an empty event mask the server delivers the event to the client that created the
        // window, whatever events that client selected.
        XSendEvent(display, window, False, NoEventMask, &event);
        XFlush(display);
    } else if (command == "pixel" && argc == 5) {
        // The image holds just the one requested pixel, which is therefore read back at 0, 0 and
        // not at X, Y.
        XImage* image = XGetImage(display, window, std::atoi(argv[3]), std::atoi(argv[4]), 1, 1, AllPlanes, ZPixmap);
        if (image == nullptr) {
            status = 1;
        } else {
            const Rgb c = pixelRgb(image, 0, 0);
            std::printf("%02X%02X%02X\n", c.r, c.g, c.b);
            XDestroyImage(image);
        }
    } else if (command == "count" && argc == 9) {
        const int w = std::atoi(argv[5]);
        const int h = std::atoi(argv[6]);
        const Rgb want = pixelprobe::parseRgb(argv[7]);
        const int tolerance = std::atoi(argv[8]);
        XImage* image = XGetImage(display, window, std::atoi(argv[3]), std::atoi(argv[4]), w, h, AllPlanes, ZPixmap);
        if (image == nullptr) {
            status = 1;
        } else {
            // The image starts at the area's own corner, so countNear's coordinates index it
            // directly, without adding X and Y.
            const long count = pixelprobe::countNear(w, h, want, tolerance,
                                                     [image](int x, int y) { return pixelRgb(image, x, y); });
            std::printf("%ld\n", count);
            XDestroyImage(image);
        }
    } else {
        // A wrong argument count for pixel or count ends up here too; the status is kept, not
        // returned, so that the display is still closed.
        status = usage();
    }
    XCloseDisplay(display);
    return status;
}

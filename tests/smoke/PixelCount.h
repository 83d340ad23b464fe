// How the smoke tests' probes read colours and count pixels, the same for an
// X window (x11_probe) and a compositor's screenshot (png_probe).
#pragma once

#include <cstdlib>

namespace pixelprobe {

struct Rgb {
    int r, g, b;
};

// "RRGGBB", as the probes take colours on their command line.
inline Rgb parseRgb(const char* text)
{
    const unsigned long value = std::strtoul(text, nullptr, 16);
    return {static_cast<int>((value >> 16) & 0xFF), static_cast<int>((value >> 8) & 0xFF),
            static_cast<int>(value & 0xFF)};
}

inline bool isNear(Rgb c, Rgb want, int tolerance)
{
    return std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance
           && std::abs(c.b - want.b) <= tolerance;
}

// How many pixels of a width x height area lie within tolerance of the
// colour in each channel; rgbAt(x, y) reads the area's pixel at x, y.
template <typename RgbAt>
long countNear(int width, int height, Rgb want, int tolerance, RgbAt rgbAt)
{
    long count = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            count += isNear(rgbAt(x, y), want, tolerance);
    return count;
}

} // namespace pixelprobe

#pragma once

#include <QByteArrayView>
#include <QImage>

// Decodes a PNG file's bytes into ARGB32 when the file has transparency and
// RGB32 otherwise, with the pixels Qt's own PNG reader gives (neither applies
// the file's gamma). On Linux it is libpng itself: unlike QImageReader it
// needs no application object and never lists Qt's image plugins, so it may
// run on any thread at any time, before the application object exists too.
// Windows has no system libpng, and there it is Qt's built-in reader. A null
// image when the bytes are not a whole, valid PNG file.
QImage DecodePng(QByteArrayView bytes);

#pragma once

#include <QByteArrayView>
#include <QImage>

// Decodes a PNG file's bytes with libpng itself, into ARGB32 when the file
// has transparency and RGB32 otherwise, with the pixels Qt's own PNG reader
// gives (neither applies the file's gamma). Unlike QImageReader it needs no
// application object and never lists Qt's image plugins, so it may run on
// any thread at any time, before the application object exists too. A null
// image when the bytes are not a whole, valid PNG file.
QImage DecodePng(QByteArrayView bytes);

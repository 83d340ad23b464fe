#pragma once

#include <QByteArrayView>
#include <QImage>

// Decodes a PNG file's bytes with libpng itself, into 8-bit ARGB32 when the
// file has transparency and RGB32 otherwise, without gamma correction, as
// Qt's own PNG reader does. Unlike QImageReader it never looks for image
// plugins: the first QImageReader of a process reads the metadata of every
// installed image plugin, which costs start-up more than decoding all of the
// program's pictures. A null image when the bytes are not a PNG file.
QImage DecodePng(QByteArrayView bytes);

#pragma once

#include <QStringList>

// Puts the pictures Qt's Fusion style draws the main window with into the
// pixmap cache, read as the PNG files they are. The style reads them by file
// name alone, and a picture of unnamed format is first offered to every
// image plugin, which loads all of them (and the JPEG library with them)
// although none is needed. Found in the cache, the picture is not read again.
void CacheStylePictures();

// The files CacheStylePictures() reads, to decode ahead of time.
QStringList StylePictureFiles();

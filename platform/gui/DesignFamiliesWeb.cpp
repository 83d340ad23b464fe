#include "platform/gui/DesignFamilies.h"

#include <QDir>
#include <QFontDatabase>
#include <QString>

void UseThePlatformsDesignFamilies()
{
    // A browser lends a page none of its fonts: the look-alikes the window
    // definitions name are carried in the program's resources and added
    // under their own family names.
    const QDir fonts(QStringLiteral(":/fonts"));
    for (const QString& file : fonts.entryList(QDir::Files))
        QFontDatabase::addApplicationFont(fonts.filePath(file));
}

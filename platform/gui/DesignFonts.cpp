#include "platform/gui/DesignFonts.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <QStringList>
#include <qpa/qplatformfontdatabase.h>

#include <array>

namespace {

struct TDesignFamily {
    const char* design;
    const char* installed;
};

constexpr std::array<TDesignFamily, 2> DesignFamilies = {{
    {"Comic Sans MS", "Comic Neue"},
    {"MS Sans Serif", "Liberation Sans"},
}};

constexpr const char* DesignFace = "MS Sans Serif";
constexpr int DesignFacePixels = 11;

// The classes of the windows Qt draws itself.
constexpr std::array<const char*, 3> QtOwnWindows = {"QMessageBox", "QMenu", "QTipLabel"};

} // namespace

void SubstituteDesignFonts()
{
    const QStringList families = QFontDatabase::families();
    for (const TDesignFamily& family : DesignFamilies) {
        const QString design = QString::fromLatin1(family.design);
        const QString installed = QString::fromLatin1(family.installed);
        // Known as another name of the installed family, the design name is
        // found at once. A substitute instead would be found only after the
        // design family was not, at the cost of a fontconfig sort of every
        // installed face for each style asked for, and would have each face
        // sort its fallbacks for missing characters when it is loaded rather
        // than when one is first missing.
        if (families.contains(installed, Qt::CaseInsensitive))
            QPlatformFontDatabase::registerAliasToFontFamily(installed, design);
    }
}

void UseDesignFaceForApplication()
{
    const QFont desktop = QApplication::font();
    QFont face(QString::fromLatin1(DesignFace));
    face.setPixelSize(DesignFacePixels);
    // First: setting the application's font forgets the fonts of classes.
    QApplication::setFont(face);
    for (const char* window : QtOwnWindows)
        QApplication::setFont(desktop, window);
}

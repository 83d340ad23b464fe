#include "platform/gui/DesignFonts.h"

#include <QApplication>
#include <QFont>

#include <array>

namespace {

// The look-alike of MS Sans Serif, the design desktop's dialog font.
constexpr const char* DesignFace = "Liberation Sans";
constexpr int DesignFacePixels = 11;

// The classes of the windows Qt draws itself.
constexpr std::array<const char*, 3> QtOwnWindows = {"QMessageBox", "QMenu", "QTipLabel"};

} // namespace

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

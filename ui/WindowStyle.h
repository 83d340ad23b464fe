#pragma once

#include <QString>
#include <Qt>

class QColor;
class QLabel;
class QWidget;

// What both windows share of the look of the desktop they were designed on.

// Title bar with system menu, minimise and close, and no maximise. On
// Windows a window without the fixed-size flag gets a sizing frame, which
// Wine hands to the X window manager as a window it may resize, and so
// maximise; with the flag it gets a thin dialog frame, as the window's size
// is fixed anyway. Other systems ignore the flag.
constexpr Qt::WindowFlags FixedWindowButtons = Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
    | Qt::MSWindowsFixedSizeDialogHint;

// Window definitions can only store font sizes in points; the windows were
// laid out in pixels at 96 pixels per inch, so every font set on the window
// or a control gets the pixel height those points had there.
void UsePixelFonts(QWidget* window);

// Labels size themselves to their text from their top-left corner.
void FitLabelsToText(QWidget* window);
void SetLabelText(QLabel* label, const QString& text);

void SetFontColour(QLabel* label, const QColor& colour);

void CentreOnDesktop(QWidget* window);

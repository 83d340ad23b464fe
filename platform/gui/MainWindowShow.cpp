/*
 * Leaves the window's place and focus to Qt's plain show().
 */
#include "platform/gui/MainWindowShow.h"

#include <QWidget>

void ShowMainWindow(QWidget* window)
{
    window->show();
}

#include "platform/gui/MainWindowShow.h"

#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

void ShowMainWindow(QWidget* window)
{
    // The web platform activates a window as it makes it, before its
    // controls are on show; Qt then passes the focus on from the control the
    // window was given to the next one. The window gets that control back.
    QWidget* const focus = window->focusWidget();
    // The page is the screen, and its platform shows a window full screen
    // unless asked for its normal state. The window then sits in the middle
    // of the page, its title bar never above the page's top.
    window->showNormal();
    if (const QScreen* screen = window->screen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(std::max(frame.left(), 0), std::max(frame.top(), 0));
    }
    if (focus)
        focus->setFocus();
}

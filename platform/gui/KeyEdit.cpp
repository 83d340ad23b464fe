#include "platform/gui/KeyEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

TKeyEdit::TKeyEdit(QWidget* parent) : QLineEdit(parent) {}

void TKeyEdit::keyPressEvent(QKeyEvent* event)
{
    char key = 0;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        key = 13;
        break;
    case Qt::Key_Escape:
        key = 27;
        break;
    default:
        // Characters outside Latin-1 have no 8-bit form and are not reported.
        if (const QString text = event->text(); text.size() == 1 && text.front().unicode() <= 0xFF)
            key = static_cast<char>(text.front().unicode());
        break;
    }
    if (key != 0)
        emit keyPress(key);
    // The handler only reads the key: the field then treats it as usual.
    QLineEdit::keyPressEvent(event);
}

void TKeyEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // A value moved into from the keyboard or by code is replaced by typing;
    // a click places the caret where the user pointed.
    if (event->reason() != Qt::MouseFocusReason)
        selectAll();
}

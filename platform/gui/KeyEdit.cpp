#include "platform/gui/KeyEdit.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMetaObject>

TKeyEdit::TKeyEdit(QWidget* parent) : QLineEdit(parent)
{
    // Screen readers learn of the caret only once it moves; a field that
    // starts with its caret in place sends no caret news ahead of its first
    // focus.
    setCursorPosition(0);
}

void TKeyEdit::keyPressEvent(QKeyEvent* event)
{
    // A key typed before the selection was made acts on it all the same.
    if (selectionPending_)
        SelectAllWhileFocused();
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

void TKeyEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // In a browser every character comes this way, and it may come before
    // the selection waiting for it: it acts on the selection all the same.
    if (selectionPending_)
        SelectAllWhileFocused();
    for (const QChar character : event->commitString())
        if (character.unicode() <= 0xFF)
            emit keyPress(static_cast<char>(character.unicode()));
    QLineEdit::inputMethodEvent(event);
}

void TKeyEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // A value moved into from the keyboard or by code is replaced by typing;
    // a click places the caret where the user pointed.
    if (event->reason() == Qt::MouseFocusReason || text().isEmpty())
        return;
    // The selection is made once the focus change has been told to screen
    // readers: a selection reported ahead of it makes a reader take the field
    // for already focused and pass over the focus news, so the field's name
    // is never spoken. An empty field has nothing to select.
    selectionPending_ = true;
    QMetaObject::invokeMethod(this, &TKeyEdit::SelectAllWhileFocused, Qt::QueuedConnection);
}

void TKeyEdit::mousePressEvent(QMouseEvent* event)
{
    // A click places the caret, whatever focus came before it.
    selectionPending_ = false;
    QLineEdit::mousePressEvent(event);
}

void TKeyEdit::SelectAllWhileFocused()
{
    if (!selectionPending_)
        return;
    selectionPending_ = false;
    // The focus or the text may have changed while the selection waited.
    if (hasFocus() && !text().isEmpty())
        selectAll();
}

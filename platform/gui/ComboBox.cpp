#include "platform/gui/ComboBox.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QLineEdit>

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent)
{
    // What setEditable(true) does, short of building the list.
    auto* edit = new QLineEdit(this);
    edit->setPalette(palette());
    setLineEdit(edit);
}

void TComboBox::changeEvent(QEvent* event)
{
    // A stock box builds its list here only to hand it the new font. Before
    // the list exists there is nothing to hand it: the line edit, a child,
    // takes the font as any child does, and the box's size hint is not
    // cached yet while the window is being built.
    if (event->type() == QEvent::FontChange && findChild<QAbstractItemView*>() == nullptr) {
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}

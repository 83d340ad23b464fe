/*
 * Intercepts key presses on a group's buttons and moves focus and check mark itself. The
 * constructor installs the filter, and each key press reads the group's current button list to
 * find the neighbour.
 */
#include "platform/gui/RadioArrows.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QKeyEvent>

TRadioArrows::TRadioArrows(QButtonGroup* group) : QObject(group), group_(group)
{
    for (QAbstractButton* button : group->buttons())
        button->installEventFilter(this);
}

bool TRadioArrows::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const QList<QAbstractButton*> buttons = group_->buttons();
    const qsizetype index = buttons.indexOf(qobject_cast<QAbstractButton*>(watched));
    const auto* key = static_cast<const QKeyEvent*>(event);
    qsizetype step = 0;
    if (index >= 0 && (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier)) {
        if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Right)
            step = 1;
        else if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Left)
            step = buttons.size() - 1;
    }
    // Other keys and modifier combinations, and Up or Left in a group of one, keep their normal
    // handling.
    if (step == 0)
        return QObject::eventFilter(watched, event);
    // Stepping back adds size - 1, so the index stays non-negative: with four buttons, Up on index
    // 0 gives (0 + 3) % 4 = 3.
    QAbstractButton* next = buttons[(index + step) % buttons.size()];
    next->setFocus(Qt::TabFocusReason);
    next->setChecked(true);
    return true;
}

/*
 * Lets QProgressBar fill in the style option first, then switches an Inactive palette group to
 * Active; an earlier change would be overwritten by the base call.
 */
#include "platform/gui/ProgressBar.h"

#include <QStyleOptionProgressBar>

TProgressBar::TProgressBar(QWidget* parent) : QProgressBar(parent) {}

void TProgressBar::initStyleOption(QStyleOptionProgressBar* option) const
{
    QProgressBar::initStyleOption(option);
    // A disabled bar keeps the disabled colours.
    if (option->palette.currentColorGroup() == QPalette::Inactive)
        option->palette.setCurrentColorGroup(QPalette::Active);
}

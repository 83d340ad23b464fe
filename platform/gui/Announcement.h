#pragma once

#include <QString>

class QWidget;

// What screen readers are told after an action, with nothing shown on
// screen. Without a screen reader both calls only move the focus or do
// nothing.

// Moves the focus to target and has the reader speak text with the control
// it announces there ("Nuevos Datos botón de pulsación. Resistencia: 0,30
// Ohms."). The text is the control's description while the focus stays on
// it; its own description returns once the focus has left. A target that
// already has the focus has the text announced.
void FocusAnnouncing(QWidget* target, const QString& text);

// Has the reader speak text where the focus stays where it is, through a
// notification that belongs to window and is never drawn.
void Announce(QWidget* window, const QString& text);

#pragma once

// The windows are defined with the fonts of the desktop they were designed
// on, which Linux desktops do not have: each design family is mapped to an
// installed look-alike that keeps the pixel heights. When a look-alike is
// missing, text falls back to the desktop's face.
void SubstituteDesignFonts();

// Makes the face the windows are designed in (the design desktop's dialog
// font, 11 pixels high) the application's font: a control lays its text out
// once in the application's font when it is created, before it gets its own,
// and would load a face nothing is drawn in. The windows Qt draws itself
// (error boxes, menus, tooltips) keep the desktop's font; a drop-down list
// takes its box's font either way.
void UseDesignFaceForApplication();

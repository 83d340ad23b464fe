#pragma once

// The windows are defined with the fonts of the desktop they were designed
// on, which Linux desktops do not have: their definitions ask for installed
// look-alikes by their own names, Comic Neue (fonts-comic-neue) for Comic
// Sans MS and Liberation Sans (fonts-liberation) for MS Sans Serif, which
// keep the pixel heights. When one is missing, text falls back to the
// desktop's face.

// Makes the face the windows are designed in (the design desktop's dialog
// font, 11 pixels high) the application's font: a control lays its text out
// once in the application's font when it is created, before it gets its own,
// and would load a face nothing is drawn in. The windows Qt draws itself
// (error boxes, menus, tooltips) keep the desktop's font; a drop-down list
// takes its box's font either way.
void UseDesignFaceForApplication();

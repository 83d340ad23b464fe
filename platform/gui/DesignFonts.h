#pragma once

// The windows are defined with the fonts of the desktop they were designed
// on, which Linux desktops do not have: each design family is mapped to an
// installed look-alike that keeps the pixel heights. When a look-alike is
// missing, text falls back to the desktop's face.
void SubstituteDesignFonts();

#pragma once

// Where the platform has the fonts the windows were designed in, makes
// them the families asked for in place of the look-alikes the window
// definitions name. When neither is installed, text falls back to the
// desktop's face.
void UseThePlatformsDesignFamilies();

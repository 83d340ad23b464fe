#pragma once

// Tells screen readers what the program's own kinds of control are: a
// picture is a graphic (a button when a click on it does something), a
// shape is a filler they pass over, a bare frame is a separator and a plain
// top-level widget is a window. Installed once; later calls do nothing.
void InstallAccessibleInterfaces();

#pragma once

class QWidget;

// Shows the main window the first time, at its own size.
void ShowMainWindow(QWidget* window);

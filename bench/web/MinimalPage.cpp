// The yardstick for the page's start-up: bench/startup's minimal window,
// shown as the program's window is in a page: in its normal state, at the
// main window's size, centred.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <QScreen>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.resize(385, 479);
    QLabel label(QStringLiteral("Resistencia: 0,30 Ohms"), &window);
    label.move(16, 16);
    QLineEdit edit(&window);
    edit.setGeometry(16, 48, 145, 31);
    window.showNormal();
    QRect frame = window.frameGeometry();
    frame.moveCenter(window.screen()->availableGeometry().center());
    window.move(frame.topLeft());
    return application.exec();
}

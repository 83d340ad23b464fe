// The yardstick for the program's start-up: the least a Qt Widgets program
// does to show a window of the main window's size with a label and an entry
// field in it. In a page (bench/web) it is shown as the program's window is
// there: in its normal state, centred.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#ifdef __EMSCRIPTEN__
#include <QRect>
#include <QScreen>
#endif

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
#ifdef __EMSCRIPTEN__
    window.showNormal();
    QRect frame = window.frameGeometry();
    frame.moveCenter(window.screen()->availableGeometry().center());
    window.move(frame.topLeft());
#else
    window.show();
#endif
    return application.exec();
}

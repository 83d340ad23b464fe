// The yardstick for the program's start-up: the least a Qt Widgets program
// does to show a window of the main window's size with a label and an entry
// field in it.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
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
    window.show();
    return application.exec();
}

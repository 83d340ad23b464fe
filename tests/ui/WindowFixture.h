#pragma once

#include "tests/support/PlatformLimits.h"
#include "ui/UnidadAcercaDe.h"
#include "ui/UnidadFerquil.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

// Creates the two windows as the program does (main window first, then the
// About window as its child), shows the main one and waits until it is
// active; destroy() removes them again, so every test starts afresh.
void CreateWindows();
void DestroyWindows();

// Texts of modal windows that appeared while no test expected one; such a
// window is closed after two seconds so the test fails instead of hanging.
QStringList UnexpectedModalWindows();

// DestroyWindows(), then fails the running test if an unexpected modal
// window appeared during it.
void DestroyWindowsCheckingNoStrayModal();

// When a modal window closes the desktop activates the main window again;
// the offscreen platform does not, so the tests do it in its place.
void ReturnToMainWindow();

// What the user does: keys go to the control that has the focus.
QWidget* Focused();
void Type(const QString& text);
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void EnterValue(const QString& text);  // types the text, then Enter
void Click(QWidget* widget);
// Opens the material list with the mouse and clicks the entry.
void PickMaterial(const QString& name);
// Opens the list with the mouse and walks to the entry with the arrow keys.
void PickMaterialWithKeys(const QString& name);

// Sets the user's regional settings and announces the change to the
// application, as the desktop does.
void AnnounceLocale(const QByteArray& lang);

// Calls act with the next modal window as soon as it shows and is active;
// gives up after five seconds. act must close the window.
class ModalWindowWatcher : public QObject {
public:
    explicit ModalWindowWatcher(std::function<void(QWidget*)> act);
    bool seen() const { return seen_; }

private:
    QTimer poll_;
    int ticks_ = 0;
    bool seen_ = false;
    std::function<void(QWidget*)> act_;
};

// What the user sees of the data entry.
struct Screen {
    QString edit1;
    QString edit2;
    QString result;
    QString bar;
    int progress;
    QWidget* focus;
    bool operator==(const Screen&) const = default;
};
Screen Look();
char* toString(const Screen& screen);  // for QCOMPARE messages

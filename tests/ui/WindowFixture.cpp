/*
 * Drives the program's two windows for the tests through the global form pointers, with simulated
 * mouse and key events. CreateWindows must run first: the input helpers and Look() use the main
 * window or whatever has the focus. It also starts a fresh guard, whose timer notes and closes
 * stray modal windows while Qt's event loop runs. The guard outlives DestroyWindows, so its
 * findings can still be checked after the windows are gone. A test that expects a modal window
 * handles it with a ModalWindowWatcher, which has to act before the guard's two seconds are over.
 */
#include "tests/ui/WindowFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QTest>

namespace {

// Watches for modal windows nobody asked for.
class UnexpectedModalGuard : public QObject {
public:
    UnexpectedModalGuard()
    {
        connect(&poll_, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            // A change of modal window, including to none, restarts the count, so windows that
            // follow one another quickly are not added up. The poll that first sees a window
            // counts as zero; 20 more at 100 ms make the two seconds.
            if (modal != last_) {
                last_ = modal;
                ticks_ = 0;
                return;
            }
            // Testing for equality records and closes a window once, even if it stays open and the
            // count runs on.
            if (modal != nullptr && ++ticks_ == 20) {
                // The text is read as a Qt property, which a message box has; for a window without
                // one this part stays empty.
                seen_ << modal->windowTitle() + QLatin1String(": ") + modal->property("text").toString();
                modal->close();
            }
        });
        poll_.start(100);
    }
    QStringList seen_;

private:
    QTimer poll_;
    // Used for comparison only and never dereferenced, so it may outlast its window.
    QWidget* last_ = nullptr;
    int ticks_ = 0;
};

UnexpectedModalGuard* guard = nullptr;

} // namespace

void CreateWindows()
{
    FormLeyOhm = new TFormLeyOhm;
    FormAcercaDe = new TFormAcercaDe(FormLeyOhm);
    FormLeyOhm->show();
    FormLeyOhm->activateWindow();
    if (!QTest::qWaitForWindowActive(FormLeyOhm))
        qWarning("the main window did not become active");
    // Replacing the guard empties the list, so the texts belong to the current set of windows.
    delete guard;
    guard = new UnexpectedModalGuard;
}

void DestroyWindows()
{
    // The About window is a child of the main window and is deleted with it, so its pointer is
    // only cleared.
    delete FormLeyOhm;
    FormLeyOhm = nullptr;
    FormAcercaDe = nullptr;
}

QStringList UnexpectedModalWindows()
{
    return guard ? guard->seen_ : QStringList();
}

void DestroyWindowsCheckingNoStrayModal()
{
    DestroyWindows();
    QVERIFY2(UnexpectedModalWindows().isEmpty(), qPrintable(UnexpectedModalWindows().join('\n')));
}

void ReturnToMainWindow()
{
    FormLeyOhm->activateWindow();
    if (!QTest::qWaitForWindowActive(FormLeyOhm))
        qWarning("the main window did not become active again");
}

QWidget* Focused()
{
    return QApplication::focusWidget();
}

void Type(const QString& text)
{
    // The focus is looked up again for every character, so when a key moves it, the rest goes to
    // the new control.
    for (const QChar c : text)
        QTest::keyClicks(Focused(), QString(c));
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(Focused(), key, modifiers);
}

void EnterValue(const QString& text)
{
    Type(text);
    Press(Qt::Key_Return);
}

void Click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void PickMaterial(const QString& name)
{
    QComboBox* box = FormLeyOhm->ComboBox1;
    // The arrow at the right end opens the list.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(box->width() - 6, box->height() / 2));
    QAbstractItemView* list = box->view();
    if (!QTest::qWaitForWindowExposed(list->window()))
        qWarning("the material list did not open");
    const int row = box->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // visualRect() answers in viewport coordinates, which is why the mouse events go to the
    // viewport and not to the list.
    const QRect entry = list->visualRect(list->model()->index(row, 0));
    QTest::mouseMove(list->viewport(), entry.center());
    // A release that comes very soon after the list opened is taken as the end
    // of the opening click and ignored; the user then simply clicks again.
    for (int attempt = 0; attempt < 3 && list->window()->isVisible(); ++attempt) {
        // Waiting this long also keeps the repeated click from counting as a double click.
        if (attempt > 0)
            QTest::qWait(QApplication::doubleClickInterval());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, entry.center());
    }
    if (list->window()->isVisible())
        qWarning("the material list stayed open");
}

void PickMaterialWithKeys(const QString& name)
{
    QComboBox* box = FormLeyOhm->ComboBox1;
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(box->width() - 6, box->height() / 2));
    QAbstractItemView* list = box->view();
    // Home gives a known start whatever entry was current: row 3 then takes three presses of Down.
    QTest::keyClick(list, Qt::Key_Home);
    const int row = box->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    for (int i = 0; i < row; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    if (list->window()->isVisible())
        qWarning("the material list stayed open");
}

void AnnounceLocale(const QByteArray& lang)
{
    // LANG is set before the event goes out, so that handlers reading it find the new value.
    // sendEvent() returns after they have run, so the event can live on the stack.
    qputenv("LANG", lang);
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
}

ModalWindowWatcher::ModalWindowWatcher(std::function<void(QWidget*)> act) : act_(std::move(act))
{
    connect(&poll_, &QTimer::timeout, this, [this] {
        ++ticks_;
        // A shown window is activated a moment later, and later still on a
        // slow machine; the user acts once it has the keyboard. Past two
        // seconds act anyway, so that a window that never takes the keyboard
        // fails the test's own checks instead of looking unseen.
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && (modal->isActiveWindow() || ticks_ > 200)) {
            // Stopped before act runs, because act may let events through and a further tick would
            // call it again for the same window.
            poll_.stop();
            seen_ = true;
            act_(modal);
        } else if (ticks_ > 500) {
            poll_.stop();
        }
    });
    poll_.start(10);
}

Screen Look()
{
    const TFormLeyOhm* f = FormLeyOhm;
    return {f->Edit1->text(), f->Edit2->text(), f->LabelResultado->text(), f->LabelBar->text(),
            f->ProgressBar1->value(), Focused()};
}

char* toString(const Screen& s)
{
    const QString focus = s.focus ? s.focus->objectName() : QStringLiteral("(none)");
    // Each arg() call fills the lowest markers left: three texts take %1 to %3, the number %4, the
    // last two %5 and %6. The calls must keep this order.
    const QString text = QStringLiteral("Edit1 \"%1\", Edit2 \"%2\", result \"%3\", bar %4 \"%5\", focus %6")
                             .arg(s.edit1, s.edit2, s.result)
                             .arg(s.progress)
                             .arg(s.bar, focus);
    // Qt Test frees the returned string with delete[], which matches qstrdup().
    return qstrdup(text.toUtf8().constData());
}

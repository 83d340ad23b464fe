#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <optional>

// What a user saw in a message box.
struct BoxSeen {
    QString text;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    int visibleWindows = 0;  // top-level windows on show besides the box
};

// Reads the next modal message box as it opens and closes it with OK. The
// watchdog gives up after about five seconds, so a box that never comes
// leaves seen() empty instead of hanging the test.
class ModalBoxReader : public QObject {
public:
    ModalBoxReader()
    {
        connect(&poll_, &QTimer::timeout, this, [this] { poll(); });
        poll_.start(10);
    }
    const std::optional<BoxSeen>& seen() const { return seen_; }

private:
    void poll()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            if (++ticks_ > 500)
                poll_.stop();
            return;
        }
        poll_.stop();
        int others = 0;
        for (const QWidget* w : QApplication::topLevelWidgets())
            others += w != box && w->isVisible();
        seen_ = BoxSeen{box->text(), box->windowTitle(), box->icon(),
                        static_cast<int>(box->buttons().size()), others};
        box->button(QMessageBox::Ok)->click();
    }

    QTimer poll_;
    int ticks_ = 0;
    std::optional<BoxSeen> seen_;
};

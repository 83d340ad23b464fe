#include "platform/gui/Announcement.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>

namespace {

// Holds a control's own description while an announcement stands in for it,
// and gives it back once the focus has left the control. The change waits
// until the reader has heard of the new focus: a description change on the
// control it still takes for focused would be read out.
class TOwnDescription : public QObject {
    Q_OBJECT
public:
    TOwnDescription(QWidget* control, QString description)
        : QObject(control), control_(control), description_(std::move(description))
    {
        control->installEventFilter(this);
    }

    const QString& description() const { return description_; }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == control_ && event->type() == QEvent::FocusOut) {
            control_->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    control_->setAccessibleDescription(description_);
                    setParent(nullptr);
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget* control_;
    QString description_;
};

// A notification of a window that has no widget, so it is never drawn.
// Readers learn of it from its show event and speak its name.
class TNotification : public QObject {
    Q_OBJECT
public:
    explicit TNotification(QWidget* window) : QObject(window) {}
    QString text;
};

class NotificationInterface : public QAccessibleObject {
public:
    explicit NotificationInterface(TNotification* notification) : QAccessibleObject(notification) {}

    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = true;
        return state;
    }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? static_cast<TNotification*>(object())->text : QString();
    }
};

TNotification* NotificationOf(QWidget* window)
{
    auto* notification = window->findChild<TNotification*>(QString(), Qt::FindDirectChildrenOnly);
    if (!notification) {
        notification = new TNotification(window);
        QAccessible::registerAccessibleInterface(new NotificationInterface(notification));
    }
    return notification;
}

} // namespace

void FocusAnnouncing(QWidget* target, const QString& text)
{
    if (target->hasFocus()) {
        // No focus news will carry the text, and a description change on the
        // focused control reaches readers without its text.
        Announce(target->window(), text);
        return;
    }
    // An announcement still standing keeps the control's own description.
    auto* own = target->findChild<TOwnDescription*>(QString(), Qt::FindDirectChildrenOnly);
    const QString description = own ? own->description() : target->accessibleDescription();
    delete own;
    if (!text.isEmpty()) {
        new TOwnDescription(target, description);
        target->setAccessibleDescription(text);
    } else {
        target->setAccessibleDescription(description);
    }
    target->setFocus();
}

void Announce(QWidget* window, const QString& text)
{
    if (text.isEmpty() || !QAccessible::isActive())
        return;
    TNotification* notification = NotificationOf(window);
    notification->text = text;
    QAccessibleEvent shown(notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

#include "Announcement.moc"

#include "platform/gui/Accessible.h"

#include "platform/gui/Picture.h"
#include "platform/gui/Shape.h"

#include <QAccessibleWidget>
#include <QFrame>
#include <QMetaObject>

namespace {

class PictureInterface : public QAccessibleWidget {
public:
    explicit PictureInterface(TPicture* picture) : QAccessibleWidget(picture, QAccessible::Graphic) {}

    QAccessible::Role role() const override
    {
        return picture()->isClickable() ? QAccessible::Button : QAccessible::Graphic;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (picture()->isClickable())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& name) override
    {
        if (name != pressAction() || !picture()->isClickable()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        // Queued: a click may open a modal window, and the reader's request
        // must be answered before that window's loop runs.
        QMetaObject::invokeMethod(picture(), &TPicture::clicked, Qt::QueuedConnection);
    }

private:
    TPicture* picture() const { return static_cast<TPicture*>(widget()); }
};

QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("TPicture"))
        return new PictureInterface(static_cast<TPicture*>(widget));
    if (className == QLatin1String("TShape"))
        return new QAccessibleWidget(widget, QAccessible::Whitespace);
    // Qt calls a bare frame a border, which readers take for a window frame;
    // one without children only draws a line or a bevel.
    if (className == QLatin1String("QFrame") && !widget->isWindow()
        && widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty())
        return new QAccessibleWidget(widget, QAccessible::Separator);
    if (className == QLatin1String("QWidget") && widget->isWindow())
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

void InstallAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

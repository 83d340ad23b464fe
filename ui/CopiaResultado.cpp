#include "ui/CopiaResultado.h"

#include "core/DataEntry.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>

TCopiaResultado::TCopiaResultado(QWidget* ventana, QLabel* resultado, const TEntradaDatos& entrada)
    : QObject(ventana), resultado_(resultado), entrada_(entrada)
{
    auto* atajo = new QShortcut(QKeySequence::Copy, ventana);
    atajo->setContext(Qt::WindowShortcut);
    connect(atajo, &QShortcut::activated, this, &TCopiaResultado::Copiar);

    // A line edit claims Ctrl+C for itself even with nothing selected, which
    // would keep the window's shortcut from ever firing there. Without a
    // selection the field gives the key up, so the result is copied instead.
    // The material box's text is an entry field too; the box answers for it.
    for (QLineEdit* campo : ventana->findChildren<QLineEdit*>())
        campo->installEventFilter(this);
    for (QComboBox* lista : ventana->findChildren<QComboBox*>())
        lista->installEventFilter(this);

    resultado_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(resultado_, &QLabel::customContextMenuRequested, this, &TCopiaResultado::MostrarMenu);
}

bool TCopiaResultado::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* tecla = static_cast<QKeyEvent*>(event);
        const auto* campo = qobject_cast<const QLineEdit*>(watched);
        if (const auto* lista = qobject_cast<const QComboBox*>(watched))
            campo = lista->lineEdit();
        if (campo && tecla->matches(QKeySequence::Copy) && !campo->hasSelectedText() && entrada_.HayResultado()) {
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void TCopiaResultado::Copiar()
{
    if (entrada_.HayResultado())
        QGuiApplication::clipboard()->setText(QString::fromUtf8(entrada_.Resultado()));
}

void TCopiaResultado::MostrarMenu(const QPoint& posicion)
{
    // Built on the first right-click, so that start-up makes no menu.
    if (!menu_) {
        menu_ = new QMenu(resultado_);
        copiar_ = menu_->addAction(QStringLiteral("Copiar"));
        connect(copiar_, &QAction::triggered, this, &TCopiaResultado::Copiar);
    }
    copiar_->setEnabled(entrada_.HayResultado());
    menu_->popup(resultado_->mapToGlobal(posicion));
}

#pragma once

#include <QObject>
#include <QString>

class QAction;
class QLabel;
class QMenu;
class QWidget;

// Puts the result, as the label shows it, on the clipboard: Ctrl+C anywhere
// in the window, unless an entry field holds a selection (that field then
// copies its selection as usual), and "Copiar" in the label's context menu.
// While no result is on show neither touches the clipboard.
class TCopiaResultado : public QObject {
    Q_OBJECT
public:
    // Lives as the window's child; the window needs no other hook.
    TCopiaResultado(QWidget* ventana, QLabel* resultado);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool HayResultado() const;
    void Copiar();
    void MostrarMenu(const QPoint& posicion);

    QLabel* resultado_;
    // What the label shows before the first result: no result either.
    QString textoInicial_;
    QMenu* menu_ = nullptr;
    QAction* copiar_ = nullptr;
};

#pragma once

#include <QObject>

class QAction;
class QLabel;
class QMenu;
class QWidget;
class TEntradaDatos;

// Puts the result on show, as the data entry holds it, on the clipboard:
// Ctrl+C anywhere in the window, unless an entry field holds a selection
// (that field then copies its selection as usual), and "Copiar" in the
// result label's context menu. While no result is on show neither touches
// the clipboard.
class TCopiaResultado : public QObject {
    Q_OBJECT
public:
    // Lives as the window's child; the window needs no other hook.
    TCopiaResultado(QWidget* ventana, QLabel* resultado, const TEntradaDatos& entrada);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Copiar();
    void MostrarMenu(const QPoint& posicion);

    QLabel* resultado_;
    const TEntradaDatos& entrada_;
    QMenu* menu_ = nullptr;
    QAction* copiar_ = nullptr;
};

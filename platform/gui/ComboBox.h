#pragma once

#include <QComboBox>

// An editable combo box whose drop-down list is built the first time it is
// needed rather than with the box. A stock box builds its list (a window of
// its own with a list view, scroll bars and a selection model) when it is
// made editable and whenever its font is set; this box is editable from the
// start, and its list, once built, inherits the box's font as a stock list
// does. It looks and behaves the same.
class TComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TComboBox(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;
};

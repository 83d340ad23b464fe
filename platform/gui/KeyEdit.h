#pragma once

#include <QLineEdit>

// A single-line entry field that reports each typed character before the
// field handles it: keyPress(13) for Enter, keyPress(27) for Escape, else the
// character as one 8-bit (Latin-1) byte. The field then handles the key as
// usual. Text an input method commits (a browser's, a phone's keyboard)
// is reported character by character in the same way. Focus from the
// keyboard or from code selects the whole text; a mouse click places the
// caret.
class TKeyEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TKeyEdit(QWidget* parent = nullptr);

signals:
    void keyPress(char key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void SelectAllWhileFocused();

    bool selectionPending_ = false;
};

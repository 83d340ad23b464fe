#pragma once

#include <QObject>

class QButtonGroup;

// The arrow keys among a group's buttons, as the desktop moves them: Down
// and Right check the next button, Up and Left the one before, round the
// ends, in the order the buttons joined the group. The focus moves first
// and the button is checked after, so that a handler of the check decides
// where the focus ends up; Qt's own radio buttons check first and move the
// focus afterwards, undoing such a handler's move.
class TRadioArrows : public QObject {
    Q_OBJECT
public:
    // Lives as the group's child, for the buttons the group holds now.
    explicit TRadioArrows(QButtonGroup* group);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QButtonGroup* group_;
};

#pragma once

#include <QProgressBar>

// A progress bar drawn in the colours of an active window at all times.
// Desktops such as Windows give inactive windows a highlight colour equal to
// their background, and the bar's fill is drawn in the highlight colour: it
// would vanish whenever another window, the About window for one, is
// active, while the bar's text still says how far the entry has come.
class TProgressBar : public QProgressBar {
    Q_OBJECT
public:
    explicit TProgressBar(QWidget* parent = nullptr);

protected:
    void initStyleOption(QStyleOptionProgressBar* option) const override;
};

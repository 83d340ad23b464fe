#pragma once

#include "platform/rtl/FormatSettings.h"

#include <QApplication>
#include <QString>

#include <exception>

class TStartupWork;

// The process's one application object: its title and icon, the user's
// regional separators, and the reporting of escaped exceptions.
class TApplication : public QApplication {
    Q_OBJECT
public:
    // startupWork: work started before this object, to wait for once the
    // display is connected.
    TApplication(int& argc, char** argv, TStartupWork* startupWork = nullptr);
    ~TApplication() override;

    QString Title() const { return title_; }

    // The separators for written numbers, read at start and on every
    // announced change of the regional settings.
    const TFormatSettings& FormatSettings() const { return formatSettings_; }

    // Shows one error box: the message (with the full-stop rule), the title
    // as caption, the stop icon and one OK button; returns when it is closed.
    void ShowException(const std::exception& e);

    bool notify(QObject* receiver, QEvent* event) override;

protected:
    bool event(QEvent* event) override;

private:
    void readFormatSettings();

    QString title_;
    TFormatSettings formatSettings_;
};

extern TApplication* Application;

// The title rule: the program file's name without folder and extension,
// every letter after the first in lower case.
QString TitleFromProgramPath(const QString& programPath);

// The box text rule: a full stop is appended when the message is not empty
// and its last character sorts after '.'.
QString ExceptionBoxText(const QString& message);

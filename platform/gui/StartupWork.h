#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

#include <thread>

// The start-up work that needs neither the display nor the application
// object, done on a second thread while the application object connects to
// the display, the longest step of start-up: reading the font configuration
// (some hundred XML files and the font caches), then decoding pictures.
// Wait() returns once both are done. It must be called before anything asks
// for a font, and it hands the decoded pictures to ReadPicture().
class TStartupWork {
public:
    // pictures: PNG files to decode, read from where they lie (usually the
    // program's resources).
    explicit TStartupWork(QStringList pictures = {});
    ~TStartupWork();
    TStartupWork(const TStartupWork&) = delete;
    TStartupWork& operator=(const TStartupWork&) = delete;

    void Wait();

private:
    QStringList paths_;
    QHash<QString, QImage> decoded_;
    std::thread thread_;
};

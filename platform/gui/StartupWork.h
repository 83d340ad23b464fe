#pragma once

#include <thread>

// The start-up work that needs neither the display nor the application
// object, done on a second thread while the application object connects to
// the display, the longest step of start-up: reading the font configuration
// (some hundred XML files and the font caches). Wait() returns once it is
// done; it must be called before anything asks for a font.
class TStartupWork {
public:
    TStartupWork();
    ~TStartupWork();
    TStartupWork(const TStartupWork&) = delete;
    TStartupWork& operator=(const TStartupWork&) = delete;

    void Wait();

private:
    std::thread thread_;
};

#pragma once

#include <thread>

// Reading the system's font configuration (some hundred XML files and the
// font caches) is the longest single step of start-up, and nothing but the
// fonts needs it; connecting to the display is the second longest and needs
// no fonts. This starts the first on a thread of its own when it is created,
// so the two overlap; Wait() returns once the configuration is in place, and
// must be called before anything asks for a font.
class TFontConfigurationLoad {
public:
    TFontConfigurationLoad();
    ~TFontConfigurationLoad();
    TFontConfigurationLoad(const TFontConfigurationLoad&) = delete;
    TFontConfigurationLoad& operator=(const TFontConfigurationLoad&) = delete;

    void Wait();

private:
    std::thread thread_;
};

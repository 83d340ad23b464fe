#include "platform/gui/StartupWork.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

TStartupWork::TStartupWork()
{
    try {
        thread_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to spare: Qt reads the configuration when first needed.
    }
}

TStartupWork::~TStartupWork()
{
    Wait();
}

void TStartupWork::Wait()
{
    if (thread_.joinable())
        thread_.join();
}

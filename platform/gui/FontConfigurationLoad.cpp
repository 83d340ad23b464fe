#include "platform/gui/FontConfigurationLoad.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

TFontConfigurationLoad::TFontConfigurationLoad()
{
    try {
        thread_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to spare: the configuration is read when first asked for.
    }
}

TFontConfigurationLoad::~TFontConfigurationLoad()
{
    Wait();
}

void TFontConfigurationLoad::Wait()
{
    if (thread_.joinable())
        thread_.join();
}

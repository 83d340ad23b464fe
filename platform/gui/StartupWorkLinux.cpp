#include "platform/gui/StartupWork.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

#ifdef __GLIBC__
#include <malloc.h>
#endif

TStartupWork::TStartupWork()
{
#ifdef __GLIBC__
    // The configuration read on the thread lives as long as the program. In
    // the main heap it keeps some 120 KiB less resident than in the heap of
    // its own that glibc would otherwise open for the thread.
    mallopt(M_ARENA_MAX, 1);
#endif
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

#include "platform/gui/StartupWork.h"

// In the browser the fonts are the program's own, loaded from its
// resources: there is no configuration to read ahead, and a page has one
// thread.
TStartupWork::TStartupWork() = default;

TStartupWork::~TStartupWork() = default;

void TStartupWork::Wait()
{
}

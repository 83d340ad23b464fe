#include "platform/gui/StartupWork.h"

// Windows keeps its font list loaded for every program, so there is no
// configuration to read ahead: no second thread, nothing to wait for.
TStartupWork::TStartupWork() = default;

TStartupWork::~TStartupWork() = default;

void TStartupWork::Wait()
{
}

#include "platform/gui/FontConfiguration.h"

void LoadFontConfiguration()
{
    // Windows keeps its font list loaded for every program; Qt's platform
    // plugin asks for it when the first font is needed.
}

/*
 * Has fontconfig load its default configuration; once loaded, further calls change nothing.
 */
#include "platform/gui/FontConfiguration.h"

#include <fontconfig/fontconfig.h>

void LoadFontConfiguration()
{
    FcInit();
}

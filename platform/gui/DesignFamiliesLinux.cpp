#include "platform/gui/DesignFamilies.h"

void UseThePlatformsDesignFamilies()
{
    // Linux desktops have no design fonts: the look-alikes the window
    // definitions name are the families to use.
}

#include "platform/gui/UserLocale.h"

// Qt's system locale on Windows is the user's regional settings, with the
// user's own changes to the separators.
QLocale UserNumericLocale()
{
    return QLocale::system();
}

#include "platform/gui/UserLocale.h"

#include <QString>

// Read from the environment as Qt's own system locale does on Unix (LC_ALL,
// then LC_NUMERIC, then LANG), because QLocale::system() is read once per
// process and would miss a change.
QLocale UserNumericLocale()
{
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return QLocale(value);
    }
    return QLocale::c();
}

#include "platform/gui/UserLocale.h"

#include <QString>

#include <emscripten/val.h>

#include <string>

// The browser's language, the one the page's visitor chose, read as Unix
// reads LANG: its separators are the user's.
QLocale UserNumericLocale()
{
    const emscripten::val language = emscripten::val::global("navigator")["language"];
    if (!language.isString())
        return QLocale::c();
    const QString name = QString::fromStdString(language.as<std::string>());
    return name.isEmpty() ? QLocale::c() : QLocale(name);
}

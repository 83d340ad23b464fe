#pragma once

#include <QLocale>

// The user's settings for written numbers, read afresh on every call so
// that a change announced while the program runs is seen.
QLocale UserNumericLocale();

#pragma once

// The user's regional separators, used only when numbers are written.
// Passed to every conversion explicitly so results never depend on the machine.
struct TFormatSettings {
    char DecimalSeparator = '.';
    char ThousandSeparator = ',';
};

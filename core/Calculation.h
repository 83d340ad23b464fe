#pragma once

#include "core/Modes.h"
#include "platform/rtl/FormatSettings.h"

#include <string>

// The values a calculation is made from, kept by the data entry from
// start-up to exit.
struct TEstadoCalculo {
    double Dato1 = 0;
    double Dato2 = 0;
    double Resistividad = 0;
};

// Computes the mode's quantity from the values and returns its text followed
// by the quantity's unit. Arithmetic failures throw (EOverflow, EInvalidOp).
std::string CalcularResultado(const TEstadoCalculo& estado, TModoDatos modo,
                              const TFormatSettings& settings);

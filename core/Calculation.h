#pragma once

#include "core/Modes.h"
#include "platform/rtl/FormatSettings.h"

#include <string>

// The calculation state of the one main window, from start-up to exit.
struct TEstadoCalculo {
    double Dato1 = 0;
    double Dato2 = 0;
    double Resultado = 0;
    double Resistividad = 0;
    std::string TextoResultado;
};

// Computes Resultado for the mode, stores it and its number text, and returns
// the text followed by the computed quantity's unit. Arithmetic failures
// throw (EOverflow, EInvalidOp) and leave Resultado and TextoResultado as they were.
std::string CalcularResultado(TEstadoCalculo& estado, TModoDatos modo,
                              const TFormatSettings& settings);

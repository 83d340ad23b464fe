#pragma once

#include "core/Quantities.h"

#include <cstddef>
#include <string>

enum TModoDatos { mdLongitudSeccion, mdResistenciaSeccion, mdLongitudResistencia };
inline constexpr std::size_t NumeroModos = 3;

// One way of giving two quantities and getting the third.
struct TModo {
    TMagnitud Dato1;      // held by the first field
    TMagnitud Dato2;      // held by the second field
    TMagnitud Calculada;  // the result
    int Formula;          // which formula picture shows it, 1 to 3
    // The computed quantity from the two given ones and the resistivity, in
    // the order of operations the results are defined by.
    double (*Calcular)(double dato1, double dato2, double resistividad);
};

// Throws std::out_of_range for a value that is no mode.
const TModo& Modo(TModoDatos modo);

// The mode's caption as its radio button reads, e.g. "Longitud y Sección".
std::string TituloModo(TModoDatos modo);

#pragma once

#include <string_view>

enum TModoDatos { mdLongitudSeccion, mdResistenciaSeccion, mdLongitudResistencia };

// What one mode shows: the three quantity labels, the unit texts appended to
// the two typed values and to the result, and which formula picture (1..3).
struct TTextosModo {
    std::string_view Etiqueta1;
    std::string_view Etiqueta2;
    std::string_view Etiqueta3;
    std::string_view Unidad1;
    std::string_view Unidad2;
    std::string_view UnidadResultado;
    int Formula;
};

const TTextosModo& TextosModo(TModoDatos modo);

#pragma once

#include <string_view>

// The three quantities of a conductor that the user gives or gets.
enum TMagnitud { mgLongitud, mgSeccion, mgResistencia };

// Everything the windows say about one quantity.
struct TTextosMagnitud {
    std::string_view Nombre;        // "Sección"
    std::string_view Etiqueta;      // the label beside its field or the result
    std::string_view Unidad;        // appended to a value, with its leading blank
    std::string_view NombreLector;  // what a screen reader calls its field, with the unit
};

const TTextosMagnitud& TextosMagnitud(TMagnitud magnitud);

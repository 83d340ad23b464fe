#include "core/Modes.h"

namespace {

constexpr TTextosModo kTextos[] = {
    {"Longitud(L) [m]:", "Sección(S) [mm2]:", "Resistencia(R) [Ohms]:", " m", " mm2", " Ohms", 1},
    {"Resistencia(R) [Ohms]:", "Sección(S) [mm2]:", "Longitud(L) [m]:", " Ohms", " mm2", " m", 2},
    {"Longitud(L) [m]:", "Resistencia(R) [Ohms]:", "Sección(S) [mm2]:", " m", " Ohms", " mm2", 3},
};

}  // namespace

const TTextosModo& TextosModo(TModoDatos modo)
{
    return kTextos[modo];
}

/*
 * Looks up a quantity's display texts in one constant table.
 */
#include "core/Quantities.h"

#include <array>

namespace {

// Rows must keep TMagnitud's order: mgSeccion is 1, so it picks the second.
constexpr std::array<TTextosMagnitud, 3> kMagnitudes = {{
    {"Longitud", "Longitud(L) [m]:", " m", "Longitud, metros"},
    {"Sección", "Sección(S) [mm2]:", " mm2", "Sección, milímetros cuadrados"},
    {"Resistencia", "Resistencia(R) [Ohms]:", " Ohms", "Resistencia, ohmios"},
}};

}  // namespace

const TTextosMagnitud& TextosMagnitud(TMagnitud magnitud)
{
    // An index above 2 throws std::out_of_range.
    return kMagnitudes.at(static_cast<std::size_t>(magnitud));
}

/*
 * Ties each mode to its two inputs, its result, its picture and its formula.
 */
#include "core/Modes.h"

#include "platform/rtl/CheckedArithmetic.h"

#include <array>

namespace {

// Rows must stay in the order of TModoDatos, whose value is the index.
constexpr std::array<TModo, NumeroModos> kModos = {{
    {mgLongitud, mgSeccion, mgResistencia, 1,
     [](double l, double s, double rho) { return MulDivExtended(rho, l, s); }},  // R = ρ·L/S
    {mgResistencia, mgSeccion, mgLongitud, 2,
     [](double r, double s, double rho) { return MulDivExtended(r, s, rho); }},  // L = R·S/ρ
    {mgLongitud, mgResistencia, mgSeccion, 3,
     [](double l, double r, double rho) { return MulDivExtended(l, rho, r); }},  // S = ρ·L/R
}};

}  // namespace

const TModo& Modo(TModoDatos modo)
{
    // A negative value becomes a huge index in the cast, so at() throws for it too.
    return kModos.at(static_cast<std::size_t>(modo));
}

std::string TituloModo(TModoDatos modo)
{
    const TModo& m = Modo(modo);
    std::string titulo(TextosMagnitud(m.Dato1).Nombre);
    titulo += " y ";
    titulo += TextosMagnitud(m.Dato2).Nombre;
    return titulo;
}

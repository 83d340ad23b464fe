/*
 * Keeps the fixed table of materials, finds a row by name and inverts a resistivity into a
 * conductivity.
 */
#include "core/Materials.h"

#include "platform/rtl/CheckedArithmetic.h"

namespace {

constexpr TMaterial kMateriales[] = {
    {"Cobre", 0.01786},
    {"Bronce", 0.02},
    {"Oro", 0.0233},
    {"Aluminio", 0.02857},
    {"Hierro", 0.1},
    {"Estaño", 0.11},
    {"Platino", 0.12},
    {"Plomo", 0.21},
    {"Constantán", 0.5},
};

}  // namespace

const std::span<const TMaterial> TablaMateriales = kMateriales;

std::optional<std::size_t> FilaMaterial(std::string_view text)
{
    // A partly typed name matches no row, so the caller keeps its previous material.
    for (std::size_t fila = 0; fila < TablaMateriales.size(); ++fila) {
        if (TablaMateriales[fila].Nombre == text)
            return fila;
    }
    return std::nullopt;
}

double Conductividad(double resistividad)
{
    // For bronze, 1·1/0.02 gives 50.
    return MulDivExtended(1, 1, resistividad);
}

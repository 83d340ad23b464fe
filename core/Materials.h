#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

struct TMaterial {
    std::string_view Nombre;  // UTF-8, compared byte for byte
    double Resistividad;      // ohm · mm² / m
};

// In the order of the material box's list; the first is the one at start.
extern const std::span<const TMaterial> TablaMateriales;

// The row whose name equals text exactly, if any.
std::optional<std::size_t> FilaMaterial(std::string_view text);

// 1/ρ rounded once to double, with the same checked arithmetic as the
// formulas: a resistivity of 0 throws EZeroDivide rather than giving infinity.
double Conductividad(double resistividad);

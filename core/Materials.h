#pragma once

#include <array>
#include <string_view>

struct TMaterial {
    std::string_view Nombre;  // UTF-8, compared byte for byte
    double Resistividad;      // ohm · mm² / m
};

extern const std::array<TMaterial, 9> TablaMateriales;

// Sets resistividad to the row whose name equals text exactly; leaves it
// unchanged when none does. Returns whether a row matched.
bool SeleccionarMaterial(std::string_view text, double& resistividad);

#include "core/Materials.h"

const std::array<TMaterial, 9> TablaMateriales = {{
    {"Cobre", 0.01786},
    {"Bronce", 0.02},
    {"Oro", 0.0233},
    {"Aluminio", 0.02857},
    {"Hierro", 0.1},
    {"Estaño", 0.11},
    {"Platino", 0.12},
    {"Plomo", 0.21},
    {"Constantán", 0.5},
}};

bool SeleccionarMaterial(std::string_view text, double& resistividad)
{
    for (const TMaterial& material : TablaMateriales) {
        if (material.Nombre == text) {
            resistividad = material.Resistividad;
            return true;
        }
    }
    return false;
}

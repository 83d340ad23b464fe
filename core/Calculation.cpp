/*
 * Turns the entered values into the result's text: the mode's formula gives a double, which is
 * rounded only as text.
 */
#include "core/Calculation.h"

#include "core/NumberText.h"

std::string CalcularResultado(const TEstadoCalculo& estado, TModoDatos modo,
                              const TFormatSettings& settings)
{
    const TModo& m = Modo(modo);
    std::string texto = TextoMagnitud(m.Calcular(estado.Dato1, estado.Dato2, estado.Resistividad), settings);
    texto += TextosMagnitud(m.Calculada).Unidad;
    return texto;
}

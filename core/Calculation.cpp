#include "core/Calculation.h"

#include "core/NumberText.h"
#include "platform/rtl/CheckedArithmetic.h"

std::string CalcularResultado(TEstadoCalculo& estado, TModoDatos modo,
                              const TFormatSettings& settings)
{
    double resultado = 0;
    switch (modo) {
    case mdLongitudSeccion:  // R = ρ·L/S
        resultado = MulDivExtended(estado.Resistividad, estado.Dato1, estado.Dato2);
        break;
    case mdResistenciaSeccion:  // L = R·S/ρ
        resultado = MulDivExtended(estado.Dato1, estado.Dato2, estado.Resistividad);
        break;
    case mdLongitudResistencia:  // S = ρ·L/R
        resultado = MulDivExtended(estado.Dato1, estado.Resistividad, estado.Dato2);
        break;
    }
    estado.Resultado = resultado;
    estado.TextoResultado = TextoMagnitud(resultado, settings);
    std::string texto = estado.TextoResultado;
    texto += TextosModo(modo).UnidadResultado;
    return texto;
}

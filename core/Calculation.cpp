#include "core/Calculation.h"

#include "core/NumberText.h"

std::string CalcularResultado(TEstadoCalculo& estado, TModoDatos modo,
                              const TFormatSettings& settings)
{
    const TModo& m = Modo(modo);
    const double resultado = m.Calcular(estado.Dato1, estado.Dato2, estado.Resistividad);
    estado.Resultado = resultado;
    estado.TextoResultado = TextoMagnitud(resultado, settings);
    std::string texto = estado.TextoResultado;
    texto += TextosMagnitud(m.Calculada).Unidad;
    return texto;
}

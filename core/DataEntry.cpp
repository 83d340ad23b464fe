#include "core/DataEntry.h"

#include "core/Materials.h"
#include "core/NumberText.h"

namespace {

constexpr char Escape = 27;
constexpr char Enter = 13;

constexpr TProgreso ProgresoListo{0, "0%"};
constexpr TProgreso ProgresoPrimerValor{1, "50%"};
constexpr TProgreso ProgresoResultado{2, "100%"};

TNombresCampos NombresCampos(const TModo& modo)
{
    return {TextosMagnitud(modo.Dato1).NombreLector, TextosMagnitud(modo.Dato2).NombreLector};
}

}  // namespace

TRespuesta TEntradaDatos::Iniciar(const TFormatSettings& settings)
{
    modo_ = mdLongitudSeccion;
    material_ = 0;  // copper, the material box's first entry
    estado_.Resistividad = TablaMateriales[material_].Resistividad;
    // The material labels are written as a pick writes them, with the
    // user's separators; the window's own title is what a reader says first.
    TRespuesta respuesta = MostrarMaterial(settings);
    respuesta.Modo = modo_;
    respuesta.Formula = ::Modo(modo_).Formula;
    respuesta.NombresCampos = NombresCampos(::Modo(modo_));
    respuesta.Anuncio.clear();
    return respuesta;
}

TRespuesta TEntradaDatos::Tecla(TCampo campo, char key, std::string_view texto, const TFormatSettings& settings)
{
    TRespuesta respuesta;
    if (key == Escape)
        respuesta.Cerrar = true;
    else if (key == Enter)
        respuesta = Aceptar(campo, texto, settings);
    return respuesta;
}

TRespuesta TEntradaDatos::Aceptar(TCampo campo, std::string_view texto, const TFormatSettings& settings)
{
    const TModo& m = ::Modo(modo_);
    const bool primero = campo == caEdit1;
    double& dato = primero ? estado_.Dato1 : estado_.Dato2;
    std::string& eco = ecos_[primero ? 0 : 1];
    TRespuesta respuesta;
    std::optional<std::string>& textoCampo = primero ? respuesta.Texto1 : respuesta.Texto2;

    // The program's own echo stands for the value it was written from: read
    // back, 0.1 + 0.2 would lose the digits the echo does not show.
    const double valor = !eco.empty() && texto == eco ? dato : LeerNumero(texto, settings);
    if (!(valor > 0)) {
        eco.clear();
        textoCampo = std::string();
        respuesta.Anuncio = "Valor no válido";
        return respuesta;
    }
    dato = valor;
    eco = TextoGeneral(dato, settings);
    eco += TextosMagnitud(primero ? m.Dato1 : m.Dato2).Unidad;
    textoCampo = eco;
    if (primero) {
        respuesta.Progreso = ProgresoPrimerValor;
        respuesta.Foco = foEdit2;
        return respuesta;
    }
    // A failed calculation stops here: the echo is on show, the result, the
    // progress and the focus stay as they were.
    std::string resultado;
    try {
        resultado = CalcularResultado(estado_, modo_, settings);
    } catch (...) {
        respuesta.Fallo = std::current_exception();
        return respuesta;
    }
    respuesta.Anuncio = std::string(TextosMagnitud(m.Calculada).Nombre) + ": " + resultado;
    resultado_ = resultado;
    respuesta.Resultado = std::move(resultado);
    respuesta.Progreso = ProgresoResultado;
    respuesta.Foco = foNuevosDatos;
    return respuesta;
}

TRespuesta TEntradaDatos::Vaciar()
{
    ecos_ = {};
    resultado_.clear();
    TRespuesta respuesta;
    respuesta.Texto1 = std::string();
    respuesta.Texto2 = std::string();
    respuesta.Resultado = std::string();
    respuesta.Progreso = ProgresoListo;
    respuesta.Foco = foEdit1;
    return respuesta;
}

TRespuesta TEntradaDatos::ElegirModo(TModoDatos modo)
{
    const TModo& m = ::Modo(modo);  // throws for a value that is no mode
    modo_ = modo;
    TRespuesta respuesta = Vaciar();
    respuesta.Etiquetas = TEtiquetas{TextosMagnitud(m.Dato1).Etiqueta, TextosMagnitud(m.Dato2).Etiqueta,
                                     TextosMagnitud(m.Calculada).Etiqueta};
    respuesta.NombresCampos = NombresCampos(m);
    respuesta.Formula = m.Formula;
    respuesta.Anuncio = TituloModo(modo);
    return respuesta;
}

TRespuesta TEntradaDatos::NuevosDatos()
{
    return Vaciar();
}

TRespuesta TEntradaDatos::Material(std::string_view texto, const TFormatSettings& settings)
{
    if (const std::optional<std::size_t> fila = FilaMaterial(texto)) {
        material_ = *fila;
        estado_.Resistividad = TablaMateriales[*fila].Resistividad;
    }
    return MostrarMaterial(settings);
}

// The labels follow the resistivity in force; the announcement names the
// material it belongs to, which is the last one matched when the text
// matches none.
TRespuesta TEntradaDatos::MostrarMaterial(const TFormatSettings& settings) const
{
    TRespuesta respuesta;
    respuesta.Resistividad = TextoGeneral(estado_.Resistividad, settings);
    respuesta.Conductividad = TextoMagnitud(Conductividad(estado_.Resistividad), settings);
    respuesta.Material = material_;
    respuesta.Foco = foEdit1;
    respuesta.Anuncio = std::string(TablaMateriales[material_].Nombre) + ": resistividad "
        + *respuesta.Resistividad + ", conductividad " + *respuesta.Conductividad;
    return respuesta;
}

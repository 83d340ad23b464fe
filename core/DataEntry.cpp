#include "core/DataEntry.h"

#include "core/Materials.h"
#include "core/NumberText.h"

namespace {

constexpr char Escape = 27;
constexpr char Enter = 13;

constexpr TProgreso ProgresoListo{0, "0%"};
constexpr TProgreso ProgresoPrimerValor{1, "50%"};
constexpr TProgreso ProgresoResultado{2, "100%"};

}  // namespace

TEfectos TEntradaDatos::Iniciar(const TFormatSettings& settings)
{
    vista_ = TVista();  // the first mode, copper
    estado_.Resistividad = TablaMateriales[vista_.Material].Resistividad;
    // The material labels are written as a pick writes them, with the
    // user's separators; the window's own title is what a reader says first.
    TEfectos efectos = MostrarMaterial(settings);
    efectos.Anuncio.clear();
    return efectos;
}

TEfectos TEntradaDatos::Tecla(TCampo campo, char key, std::string_view texto, const TFormatSettings& settings)
{
    TEfectos efectos;
    if (key == Escape)
        efectos.Cerrar = true;
    else if (key == Enter)
        efectos = Aceptar(campo, texto, settings);
    return efectos;
}

TEfectos TEntradaDatos::Aceptar(TCampo campo, std::string_view texto, const TFormatSettings& settings)
{
    const TModo& m = ::Modo(vista_.Modo);
    const bool primero = campo == caEdit1;
    double& dato = primero ? estado_.Dato1 : estado_.Dato2;
    std::string& escrito = primero ? vista_.Texto1 : vista_.Texto2;
    TEfectos efectos{.EscribeCampo1 = primero, .EscribeCampo2 = !primero};

    // The program's own echo stands for the value it was written from: read
    // back, 0.1 + 0.2 would lose the digits the echo does not show.
    const double valor = !escrito.empty() && texto == escrito ? dato : LeerNumero(texto, settings);
    if (!(valor > 0)) {
        escrito.clear();
        efectos.Anuncio = "Valor no válido";
        return efectos;
    }
    dato = valor;
    escrito = TextoGeneral(dato, settings);
    escrito += TextosMagnitud(primero ? m.Dato1 : m.Dato2).Unidad;
    if (primero) {
        vista_.Progreso = ProgresoPrimerValor;
        efectos.Foco = foEdit2;
        return efectos;
    }
    // A failed calculation stops here: the echo is on show, the result, the
    // progress and the focus stay as they were.
    try {
        vista_.Resultado = CalcularResultado(estado_, vista_.Modo, settings);
    } catch (...) {
        efectos.Fallo = std::current_exception();
        return efectos;
    }
    efectos.Anuncio = std::string(TextosMagnitud(m.Calculada).Nombre) + ": " + *vista_.Resultado;
    vista_.Progreso = ProgresoResultado;
    efectos.Foco = foNuevosDatos;
    return efectos;
}

void TEntradaDatos::Vaciar()
{
    vista_.Texto1.clear();
    vista_.Texto2.clear();
    vista_.Resultado.emplace();
    vista_.Progreso = ProgresoListo;
}

TEfectos TEntradaDatos::ElegirModo(TModoDatos modo)
{
    const TModo& m = ::Modo(modo);  // throws for a value that is no mode
    vista_.Modo = modo;
    Vaciar();
    vista_.Etiquetas = TEtiquetas{TextosMagnitud(m.Dato1).Etiqueta, TextosMagnitud(m.Dato2).Etiqueta,
                                  TextosMagnitud(m.Calculada).Etiqueta};
    vista_.NombresCampos = {TextosMagnitud(m.Dato1).NombreLector, TextosMagnitud(m.Dato2).NombreLector};
    vista_.Formula = m.Formula;
    return {.EscribeCampo1 = true, .EscribeCampo2 = true, .Foco = foEdit1, .Anuncio = TituloModo(modo)};
}

TEfectos TEntradaDatos::NuevosDatos()
{
    Vaciar();
    return {.EscribeCampo1 = true, .EscribeCampo2 = true, .Foco = foEdit1};
}

TEfectos TEntradaDatos::Material(std::string_view texto, const TFormatSettings& settings)
{
    if (const std::optional<std::size_t> fila = FilaMaterial(texto)) {
        vista_.Material = *fila;
        estado_.Resistividad = TablaMateriales[*fila].Resistividad;
    }
    return MostrarMaterial(settings);
}

// The labels follow the resistivity in force; the announcement names the
// material it belongs to, which is the last one matched when the text
// matches none.
TEfectos TEntradaDatos::MostrarMaterial(const TFormatSettings& settings)
{
    vista_.Resistividad = TextoGeneral(estado_.Resistividad, settings);
    vista_.Conductividad = TextoMagnitud(Conductividad(estado_.Resistividad), settings);
    return {.Foco = foEdit1,
            .Anuncio = std::string(TablaMateriales[vista_.Material].Nombre) + ": resistividad " + vista_.Resistividad
                + ", conductividad " + vista_.Conductividad};
}

#pragma once

#include "core/Calculation.h"
#include "core/Modes.h"
#include "core/Quantities.h"
#include "platform/rtl/FormatSettings.h"

#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

// The two entry fields.
enum TCampo { caEdit1, caEdit2 };

// Where the keyboard focus goes after an action.
enum TFoco { foSinCambio, foEdit1, foEdit2, foNuevosDatos };

// The progress bar's position and the text beside it change together.
struct TProgreso {
    int Posicion;
    std::string_view Texto;
    bool operator==(const TProgreso&) const = default;
};

struct TEtiquetas {
    std::string_view Etiqueta1;  // beside the first field
    std::string_view Etiqueta2;  // beside the second field
    std::string_view Etiqueta3;  // beside the result
    bool operator==(const TEtiquetas&) const = default;
};

// What a screen reader calls the two entry fields.
struct TNombresCampos {
    std::string_view Campo1;
    std::string_view Campo2;
    bool operator==(const TNombresCampos&) const = default;
};

// Everything the main window shows that the user's actions change. An empty
// optional is the part as the window's design draws it, which no action has
// changed yet. The default is the first mode with copper and nothing
// entered, before the material's figures are written.
struct TVista {
    // Each field's text as the program last wrote it: empty, or the echo of
    // the value it accepted. The user types there too, so a field is written
    // only when an action says it writes it.
    std::string Texto1{};
    std::string Texto2{};
    // The result with its unit; empty once new data or a mode change cleared it.
    std::optional<std::string> Resultado{};
    std::optional<TProgreso> Progreso{};
    int Formula = 1;  // the one formula picture on show, 1 to 3
    std::optional<TEtiquetas> Etiquetas{};
    TNombresCampos NombresCampos = {TextosMagnitud(mgLongitud).NombreLector, TextosMagnitud(mgSeccion).NombreLector};
    std::string Resistividad{};
    std::string Conductividad{};
    TModoDatos Modo = mdLongitudSeccion;  // the checked mode button
    // The row of the material in force, the list's current entry whenever
    // the material box's text names it.
    std::size_t Material = 0;
    bool operator==(const TVista&) const = default;
};

// What one action does once, after the window shows the new state.
struct TEfectos {
    // The fields the action writes its text into, replacing whatever the
    // user typed there since, even when that text is what they show.
    bool EscribeCampo1 = false;
    bool EscribeCampo2 = false;
    TFoco Foco = foSinCambio;
    // What a screen reader should say; empty when the move of the focus
    // says enough.
    std::string Anuncio{};
    bool Cerrar = false;
    // A calculation that failed: the state is what the action had reached,
    // and the window raises this once it shows it.
    std::exception_ptr Fallo{};
};

// The data entry of the main window, the one owner of what the user has
// entered and of what the window shows: the mode, the material in force, the
// accepted values, the fields' echoes and the result. Each user action
// changes it and answers what happens once; the window then draws Vista().
class TEntradaDatos {
public:
    // The window has just been built: the first mode, and copper.
    TEfectos Iniciar(const TFormatSettings& settings);
    // A key typed in a field, with the field's text as it was before the key.
    // Escape closes, Enter accepts or refuses the text, any other key changes nothing.
    TEfectos Tecla(TCampo campo, char key, std::string_view texto, const TFormatSettings& settings);
    TEfectos ElegirModo(TModoDatos modo);
    TEfectos NuevosDatos();
    // The material box's text, after every pick and every keystroke in it.
    TEfectos Material(std::string_view texto, const TFormatSettings& settings);

    const TVista& Vista() const { return vista_; }
    // The result on show with its unit; empty while none is (at start, and
    // once new data or a mode change cleared it).
    std::string_view Resultado() const { return vista_.Resultado ? *vista_.Resultado : std::string_view(); }
    bool HayResultado() const { return !Resultado().empty(); }
    const TEstadoCalculo& Estado() const { return estado_; }

private:
    TEfectos Aceptar(TCampo campo, std::string_view texto, const TFormatSettings& settings);
    TEfectos MostrarMaterial(const TFormatSettings& settings);
    void Vaciar();

    TVista vista_;
    TEstadoCalculo estado_;
};

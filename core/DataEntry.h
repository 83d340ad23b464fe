#pragma once

#include "core/Calculation.h"
#include "core/Modes.h"
#include "platform/rtl/FormatSettings.h"

#include <array>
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
};

struct TEtiquetas {
    std::string_view Etiqueta1;  // beside the first field
    std::string_view Etiqueta2;  // beside the second field
    std::string_view Etiqueta3;  // beside the result
};

// What a screen reader calls the two entry fields.
struct TNombresCampos {
    std::string_view Campo1;
    std::string_view Campo2;
};

// What the window changes after one user action; whatever is left empty
// stays as it is shown.
struct TRespuesta {
    std::optional<TModoDatos> Modo;  // the mode button to check
    std::optional<std::string> Texto1;  // Edit1
    std::optional<std::string> Texto2;  // Edit2
    std::optional<std::string> Resultado;
    std::optional<TProgreso> Progreso;
    std::optional<int> Formula;  // the one formula picture on show, 1 to 3
    std::optional<TEtiquetas> Etiquetas;
    std::optional<TNombresCampos> NombresCampos;
    std::optional<std::string> Resistividad;
    std::optional<std::string> Conductividad;
    // The row of the material in force, the list's current entry whenever
    // the material box's text names it.
    std::optional<std::size_t> Material;
    TFoco Foco = foSinCambio;
    bool Cerrar = false;
    // What a screen reader should say after the action; empty when the move
    // of the focus says enough.
    std::string Anuncio;
    // A calculation that failed: the window shows the rest of this answer,
    // which is what the action had reached, and then raises it.
    std::exception_ptr Fallo;
};

// The data entry of the main window, the one owner of what the user has
// entered: the mode, the material in force, the accepted values and the
// result on show. Each user action changes it and answers what the window
// must then show.
class TEntradaDatos {
public:
    // The window has just been built: the first mode, and copper.
    TRespuesta Iniciar(const TFormatSettings& settings);
    // A key typed in a field, with the field's text as it was before the key.
    // Escape closes, Enter accepts or refuses the text, any other key changes nothing.
    TRespuesta Tecla(TCampo campo, char key, std::string_view texto, const TFormatSettings& settings);
    TRespuesta ElegirModo(TModoDatos modo);
    TRespuesta NuevosDatos();
    // The material box's text, after every pick and every keystroke in it.
    TRespuesta Material(std::string_view texto, const TFormatSettings& settings);

    TModoDatos Modo() const { return modo_; }
    // The result on show with its unit; empty while none is (at start, and
    // once new data or a mode change cleared it).
    const std::string& Resultado() const { return resultado_; }
    bool HayResultado() const { return !resultado_.empty(); }
    const TEstadoCalculo& Estado() const { return estado_; }

private:
    TRespuesta Aceptar(TCampo campo, std::string_view texto, const TFormatSettings& settings);
    TRespuesta MostrarMaterial(const TFormatSettings& settings) const;
    TRespuesta Vaciar();

    TModoDatos modo_ = mdLongitudSeccion;
    TEstadoCalculo estado_;
    std::string resultado_;
    // The echo the program last wrote in each field, empty once it wrote
    // anything else there: Enter on it keeps the value it stands for.
    std::array<std::string, 2> ecos_;
    std::size_t material_ = 0;  // the row of the material in force
};

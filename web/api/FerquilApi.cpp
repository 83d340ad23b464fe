#include "web/api/FerquilApi.h"

#include "web/api/Answer.h"
#include "web/api/JsonText.h"

#include "core/DataEntry.h"
#include "core/Materials.h"
#include "platform/rtl/FormatSettings.h"

#include <exception>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The one window the page shows, and what it talks to the page through.
TEntradaDatos Entrada;
TFormatSettings Ajustes;
std::vector<char> Buffer(1);
std::string Respuesta;

// The text in the input buffer from a place up to the next NUL: the page's
// own, or the one ferquil_entrada(n) put after its n bytes.
std::string_view Input(std::size_t from = 0)
{
    if (from >= Buffer.size())
        return {};
    const std::string_view rest(Buffer.data() + from, Buffer.size() - from);
    return rest.substr(0, rest.find('\0'));
}

const char* Answer(const TEfectos& efectos)
{
    Respuesta = AnswerJson(Entrada.Vista(), efectos);
    return Respuesta.c_str();
}

// Runs one action of the data entry. An action that throws changes nothing
// further; its failure is answered as a calculation's is, with the view as it
// stands, so the page shows its box and goes on.
template <typename Action>
const char* Act(Action&& action)
{
    TEfectos efectos;
    try {
        efectos = action();
    } catch (const std::exception&) {
        efectos = TEfectos{};
        efectos.Fallo = std::current_exception();
    }
    return Answer(efectos);
}

}  // namespace

extern "C" {

char* ferquil_entrada(unsigned n)
{
    try {
        if (Buffer.size() < std::size_t{n} + 1)
            Buffer.resize(std::size_t{n} + 1);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    Buffer[n] = '\0';
    return Buffer.data();
}

const char* ferquil_separadores(void)
{
    const std::string_view decimal = Input();
    const std::string_view miles = Input(decimal.size() + 1);
    Ajustes = FormatSettingsFromSeparators(decimal, miles);
    Respuesta = "{\"decimal\":";
    AppendJsonString(Respuesta, Ajustes.DecimalSeparator);
    Respuesta += ",\"miles\":";
    AppendJsonString(Respuesta, Ajustes.ThousandSeparator);
    Respuesta += '}';
    return Respuesta.c_str();
}

const char* ferquil_iniciar(void)
{
    return Act([] { return Entrada.Iniciar(Ajustes); });
}

const char* ferquil_tecla(int campo, int key)
{
    // A code that is no 8-bit character is some other key: it must not
    // wrap round onto Enter or Escape.
    const char tecla = key >= 0 && key <= 0xFF ? static_cast<char>(key) : '\0';
    return Act([&] { return Entrada.Tecla(campo == 0 ? caEdit1 : caEdit2, tecla, Input(), Ajustes); });
}

const char* ferquil_modo(int modo)
{
    return Act([&] {
        if (modo < 0 || modo >= static_cast<int>(NumeroModos))
            throw std::out_of_range("No mode " + std::to_string(modo));
        return Entrada.ElegirModo(static_cast<TModoDatos>(modo));
    });
}

const char* ferquil_nuevos_datos(void)
{
    return Act([] { return Entrada.NuevosDatos(); });
}

const char* ferquil_material(void)
{
    return Act([] { return Entrada.Material(Input(), Ajustes); });
}

const char* ferquil_materiales(void)
{
    Respuesta = "[";
    for (const TMaterial& material : TablaMateriales) {
        AppendJsonString(Respuesta, material.Nombre);
        Respuesta += ',';
    }
    if (Respuesta.back() == ',')
        Respuesta.pop_back();
    Respuesta += ']';
    return Respuesta.c_str();
}

}  // extern "C"

/*
 * Builds one JSON object from a view and its effects by appending to a single string in a fixed
 * member order. Apart from the last member of the effects, values leave a comma behind, so their
 * writers need not know what follows; Close turns the last comma into the brace. The view goes
 * first and leaves the comma that separates it from the effects.
 */
#include "web/api/Answer.h"

#include "web/api/JsonText.h"

#include <exception>
#include <string_view>

namespace {

void Name(std::string& json, std::string_view name)
{
    AppendJsonString(json, name);
    json += ':';
}

void Field(std::string& json, std::string_view name, std::string_view text)
{
    Name(json, name);
    AppendJsonString(json, text);
    json += ',';
}

// Callers cast to long long because an int would match this overload and the bool one equally
// well, making the call ambiguous.
void Field(std::string& json, std::string_view name, long long number)
{
    Name(json, name);
    json += std::to_string(number);
    json += ',';
}

void Field(std::string& json, std::string_view name, bool flag)
{
    Name(json, name);
    json += flag ? "true," : "false,";
}

// Ends an object whose last member left a comma behind.
void Close(std::string& json)
{
    // Turns {"a":1, into {"a":1}, and so needs at least one member: with none, the opening brace
    // itself would be overwritten.
    json.back() = '}';
    json += ',';
}

// A string_view, because a const char* passed to Field would pick the bool overload and be written
// as true.
std::string_view FocusName(TFoco foco)
{
    switch (foco) {
    case foEdit1: return "edit1";
    case foEdit2: return "edit2";
    case foNuevosDatos: return "nuevosDatos";
    case foSinCambio: break;
    }
    return "sinCambio";
}

void AppendView(std::string& json, const TVista& v)
{
    json += '{';
    Field(json, "texto1", v.Texto1);
    Field(json, "texto2", v.Texto2);
    Name(json, "resultado");
    if (v.Resultado)
        AppendJsonString(json, *v.Resultado);
    else
        json += "null";
    json += ',';
    Name(json, "progreso");
    if (v.Progreso) {
        json += '{';
        Field(json, "posicion", static_cast<long long>(v.Progreso->Posicion));
        Field(json, "texto", v.Progreso->Texto);
        Close(json);
    } else {
        json += "null,";
    }
    Field(json, "formula", static_cast<long long>(v.Formula));
    Name(json, "etiquetas");
    if (v.Etiquetas) {
        json += '{';
        Field(json, "etiqueta1", v.Etiquetas->Etiqueta1);
        Field(json, "etiqueta2", v.Etiquetas->Etiqueta2);
        Field(json, "etiqueta3", v.Etiquetas->Etiqueta3);
        Close(json);
    } else {
        json += "null,";
    }
    Name(json, "nombresCampos");
    json += '{';
    Field(json, "campo1", v.NombresCampos.Campo1);
    Field(json, "campo2", v.NombresCampos.Campo2);
    Close(json);
    Field(json, "resistividad", v.Resistividad);
    Field(json, "conductividad", v.Conductividad);
    Field(json, "modo", static_cast<long long>(v.Modo));
    Field(json, "material", static_cast<long long>(v.Material));
    Close(json);
}

void AppendEffects(std::string& json, const TEfectos& e)
{
    json += '{';
    Field(json, "escribeCampo1", e.EscribeCampo1);
    Field(json, "escribeCampo2", e.EscribeCampo2);
    Field(json, "foco", FocusName(e.Foco));
    Field(json, "anuncio", e.Anuncio);
    Field(json, "cerrar", e.Cerrar);
    Name(json, "fallo");
    if (e.Fallo)
        AppendJsonString(json, FailureMessage(e.Fallo));
    else
        json += "null";
    // The failure has no comma after it, so Close would overwrite the end of its value here.
    json += '}';
}

}  // namespace

std::string FailureMessage(const std::exception_ptr& failure)
{
    if (!failure)
        return {};
    try {
        // Rethrowing gives access to the exception held by the pointer. Its text is copied into
        // the returned string before the handler ends.
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    }
}

std::string AnswerJson(const TVista& vista, const TEfectos& efectos)
{
    std::string json = "{\"vista\":";
    AppendView(json, vista);
    json += "\"efectos\":";
    AppendEffects(json, efectos);
    json += '}';
    return json;
}

/*
 * Runs the start-up sequence with the real windows, keeping each one's pointer in a variable
 * outside main.
 */
#include "app/ProgramEntry.h"
#include "ui/UnidadAcercaDe.h"
#include "ui/UnidadFerquil.h"

int main(int argc, char** argv)
{
    const TPasosCreacion pasos{
        [] { return FormLeyOhm = new TFormLeyOhm; },
        [](QWidget* principal) { FormAcercaDe = new TFormAcercaDe(principal); },
    };
    return EjecutarPrograma(argc, argv, pasos);
}

// Output without a window, for hosts that print in batch: the manifest window is
// created unshown, runs its graphic run, its expedition summary or its dot-matrix run on
// the given loads and is freed. A message the run would show in a box (a refusal)
// becomes its result instead.
#pragma once

#include <QString>

#include "module/manifest/relexpedicao.h"
#include "platform/dotmatrix/destination.h"

namespace norda::module {

// Writes the loading sheet as a PDF file, followed, for more than one load, by the
// expedition summary of the loads (its pages after the sheet's). Empty when the file is written; else the
// message that ended the run.
QString ImprimeRomaneioEmArquivo(const ImpressaoRomaneios& impressao, const QString& arquivoPdf);

// Writes the expedition summary of the loads alone as a PDF file. Empty when the file is
// written; else the message that ended the run.
QString ImprimeResumoEmArquivo(const ImpressaoRomaneios& impressao, const QString& arquivoPdf);

// Prints the dot-matrix sheet to `destino` in place of the printer. Empty when the job
// was delivered; else the message that ended the run.
QString ImprimeRomaneioMatricialEm(const ImpressaoRomaneios& impressao, const dotmatrix::Destination& destino);

}  // namespace norda::module

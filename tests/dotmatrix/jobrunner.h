// Runs the same print calls into the component once per output (ESC/P bytes and the
// text grid, through files in a temporary folder) and returns what each produced, with
// each run's warnings; and a sample job for the outputs that show or send a whole job.
#pragma once

#include <QByteArray>
#include <QStringList>
#include <functional>

#include "platform/dotmatrix/printjob.h"
#include "platform/dotmatrix/rdprint.h"

namespace norda::test {

struct JobOutputs {
  QByteArray escp;
  QByteArray grid;
  QStringList warnings;      // of the ESC/P run
  QStringList gridWarnings;  // of the text grid run: also the cells the grid lacks
};

using PrintCalls = std::function<void(dotmatrix::TRDprint&)>;

void setUp(dotmatrix::TRDprint& printer, const dotmatrix::PageSetup& setup);
JobOutputs runJob(const dotmatrix::PageSetup& setup, const PrintCalls& calls);

// A whole job, Abrir to Fechar: a loading sheet's first page (mixed pitches,
// attributes, a colour, accents) and the start of a second one.
void printSample(dotmatrix::TRDprint& printer);

}  // namespace norda::test

// Runs the same print calls into the component once per output (ESC/P bytes, the text
// grid and the listing, through files in a temporary folder) and returns what each produced, with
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
  QByteArray listing;
  QStringList warnings;      // of the ESC/P run
  QStringList gridWarnings;  // of the text grid run: also the cells the grid lacks
};

using PrintCalls = std::function<void(dotmatrix::TRDprint&)>;

void setUp(dotmatrix::TRDprint& printer, const dotmatrix::PageSetup& setup);
JobOutputs runJob(const dotmatrix::PageSetup& setup, const PrintCalls& calls);

// The print calls of a loading sheet's first page (mixed pitches, attributes, a colour,
// accents) and the start of a second one, into the open job.
void printSamplePages(dotmatrix::TRDprint& printer);
// The same as a whole job, Abrir to Fechar.
void printSample(dotmatrix::TRDprint& printer);

}  // namespace norda::test

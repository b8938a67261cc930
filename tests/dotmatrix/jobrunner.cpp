#include "dotmatrix/jobrunner.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace norda::test {

using namespace dotmatrix;

namespace {

QByteArray readAll(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return file.readAll();
}

}  // namespace

void setUp(TRDprint& printer, const PageSetup& setup) {
  printer.TamanhoQteLinhas = setup.lines;
  printer.TamanhoQteColunas = setup.columns;
  printer.TamanhoQteLPP = setup.linesPerInch;
  printer.FonteTamanhoPadrao = setup.pitch;
}

JobOutputs runJob(const PageSetup& setup, const PrintCalls& calls) {
  QTemporaryDir dir;
  JobOutputs outputs;
  for (const Destination& destination :
       {Destination::escpFile(dir.filePath("job.prn")), Destination::textFile(dir.filePath("job.txt"))}) {
    TRDprint printer;
    setUp(printer, setup);
    printer.destination = destination;
    printer.Abrir();
    calls(printer);
    printer.Fechar();
    outputs.warnings = printer.warnings();
  }
  outputs.escp = readAll(dir.filePath("job.prn"));
  outputs.grid = readAll(dir.filePath("job.txt"));
  return outputs;
}

}  // namespace norda::test

/*
 * Runs one set of print calls three times, each through a fresh printer with the same page setup,
 * into ESC/P, text-grid and listing files in one temporary folder. It then reads the three files
 * back and returns them with the ESC/P and grid runs' warnings. It also holds the sample job, both
 * as calls into an open job and as a whole job from Abrir to Fechar.
 */
#include "dotmatrix/jobrunner.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace norda::test {

using namespace dotmatrix;

namespace {

// A file that cannot be opened fails the calling test without stopping it, and the read then gives
// empty bytes.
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
  // Each run builds its own printer, so no state from one output reaches the next.
  const auto run = [&](const Destination& destination) {
    TRDprint printer;
    setUp(printer, setup);
    printer.destination = destination;
    printer.Abrir();
    calls(printer);
    printer.Fechar();
    return printer.warnings();
  };
  outputs.warnings = run(Destination::escpFile(dir.filePath("job.prn")));
  outputs.gridWarnings = run(Destination::textFile(dir.filePath("job.txt")));
  EXPECT_EQ(run(Destination::listFile(dir.filePath("job.tsv"))), outputs.warnings);  // it shows every placed text
  // The files are read while dir still exists, since the folder is removed when runJob returns.
  outputs.escp = readAll(dir.filePath("job.prn"));
  outputs.grid = readAll(dir.filePath("job.txt"));
  outputs.listing = readAll(dir.filePath("job.tsv"));
  return outputs;
}

void printSamplePages(TRDprint& printer) {
  printer.ImpF(3, 25, QString::fromUtf8("Expedição - Romaneio: 1042"), expandido);
  printer.ImpF(4, 2, "Empresa: 1 - Frigorifico Norda", normal);
  printer.ImpF(5, 2, "Romaneio: 1042", normal);
  printer.ImpF(6, 2, "Agente: Transportes Silva", normal);
  printer.ImpF(6, 40, QString::fromUtf8("Cidade: São Paulo"), normal);
  printer.ImpF(6, 70, "UF: SP", normal);
  printer.ImpF(10, 2, "Local Embarque : 0", comp12);
  printer.ImpF(12, 2, "Carrg.", comp12);
  printer.ImpF(12, 10, "Cliente Nome Fantasia", comp12);
  printer.ImpF(12, 32, "Produto", comp12);
  printer.ImpF(12, 65, "QTDE", comp12);
  printer.ImpF(12, 70, "Unid.", comp12);
  // Only the first row gets the order and client columns. Each quantity is right-justified to 8
  // characters, e.g. i = 1 gives 1250,50 padded to " 1250,50".
  for (int i = 0; i < 3; ++i) {
    if (i == 0) {
      printer.ImpF(13, 2, "ORDEM 1", comp17);
      printer.ImpF(13, 10, "MERCADO CENTRAL", comp17);
    }
    printer.ImpF(13 + i, 32, QStringLiteral("PICANHA BOVINA RESFRIADA %1").arg(i + 1), comp12);
    printer.ImpF(13 + i, 64, QStringLiteral("%1,50").arg(1000 + i * 250).rightJustified(8), comp17);
    printer.ImpF(13 + i, 72, "KG", comp17);
    printer.ImpF(13 + i, 74, "CX", comp17);
  }
  printer.ImpF(18, 2, "Resumo por Produto - Local Embarque 0", normal, 0x0000FF);  // red
  printer.ImpF(20, 2, "Sublinhado e negrito", sublinhado | negrito);
  printer.ImpF(63, 2, "Norda - Sistemas Corporativos", comp12);
  printer.ImpF(63, 74, "Pag: 1", comp12);
  printer.Novapagina();
  printer.ImpF(3, 25, QString::fromUtf8("Expedição - Romaneio: 1043"), expandido);
}

void printSample(TRDprint& printer) {
  printer.Abrir();
  printSamplePages(printer);
  printer.Fechar();
}

}  // namespace norda::test

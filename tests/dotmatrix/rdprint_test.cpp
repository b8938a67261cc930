// The component's calls out of place, and its file destinations: written whole or not
// at all, the same pages in every format.
#include "platform/dotmatrix/rdprint.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "dotmatrix/jobrunner.h"
#include "support/scripteddialogs.h"

namespace norda::test {

using namespace dotmatrix;

namespace {

QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

TEST(RDprint, CallsOutsideAJobAreErrorsExceptFechar) {
  QTemporaryDir dir;
  TRDprint printer;
  printer.destination = Destination::textFile(dir.filePath("job.txt"));
  EXPECT_NO_THROW(printer.Fechar());
  EXPECT_THROW(printer.Imp(1, 1, "x"), PrintError);
  EXPECT_THROW(printer.Novapagina(), PrintError);
  EXPECT_EQ(printer.currentPage(), 0);

  printer.Abrir();
  EXPECT_EQ(printer.currentPage(), 1);
  EXPECT_EQ(printer.Novapagina(), 2);
  EXPECT_EQ(printer.Novapagina(), 3);
  printer.Fechar();
  EXPECT_FALSE(printer.isOpen());
  EXPECT_THROW(printer.ImpF(1, 1, "x", negrito), PrintError);
  EXPECT_NO_THROW(printer.Fechar());
  EXPECT_EQ(readAll(dir.filePath("job.txt")).count('\f'), 3);
}

// A job that is never closed (its run failed) leaves no file and does not touch the one
// already there; the next Abrir starts afresh.
TEST(RDprint, FilesAppearOnlyWhenTheJobIsComplete) {
  QTemporaryDir dir;
  const QString path = dir.filePath("job.prn");
  {
    TRDprint printer;
    printer.destination = Destination::escpFile(path);
    printer.Abrir();
    printer.Imp(1, 1, "dropped");
  }
  EXPECT_FALSE(QFile::exists(path));

  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("previous job");
  old.close();
  TRDprint printer;
  printer.destination = Destination::textFile(path);
  printer.Abrir();
  printer.Imp(1, 1, "dropped");
  EXPECT_EQ(readAll(path), "previous job");
  printer.Abrir();
  printer.Imp(1, 1, "kept");
  printer.Fechar();
  EXPECT_TRUE(readAll(path).startsWith("kept\n"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"job.prn"});  // no temporary left
}

// Batch runs send the job to a file even when the component is set to preview.
TEST(RDprint, ARedirectTakesTheJobInsteadOfThePreviewOrThePrinter) {
  QTemporaryDir dir;
  ScriptedDialogs dialogs;
  TRDprint printer;
  printer.setDialogs(&dialogs);
  printer.TamanhoQteLinhas = 1;
  printer.redirect = Destination::textFile(dir.filePath("job.txt"));
  for (bool preview : {true, false}) {
    printer.OpcoesPreview.Preview = preview;
    printer.Abrir();
    printer.Imp(1, 1, preview ? "previewed" : "printed");
    printer.Fechar();
    EXPECT_EQ(readAll(dir.filePath("job.txt")), QByteArray(preview ? "previewed" : "printed") + "\n\f\n");
  }
  EXPECT_TRUE(dialogs.modalWindows.isEmpty());
}

TEST(RDprint, AFileThatCannotBeWrittenIsAnErrorNamingIt) {
  TRDprint printer;
  printer.destination = Destination::escpFile("/nonexistent-folder/job.prn");
  try {
    printer.Abrir();
    FAIL() << "Abrir succeeded";
  } catch (const PrintError& error) {
    EXPECT_TRUE(error.message().contains("/nonexistent-folder/job.prn")) << error.what();
  }
  EXPECT_FALSE(printer.isOpen());
}

TEST(RDprint, PdfHasOnePagePerFormOfTheFormsSize) {
  QTemporaryDir dir;
  TRDprint printer;
  setUp(printer, {66, 80, Seis, S10cpp});
  printer.destination = Destination::pdfFile(dir.filePath("job.pdf"));
  printer.Abrir();
  printer.ImpF(3, 25, QString::fromUtf8("Expedição - Romaneio: 12"), expandido);
  printer.Novapagina();
  printer.ImpF(4, 2, "Empresa: 1", normal);
  printer.Fechar();
  const QByteArray pdf = readAll(dir.filePath("job.pdf"));
  ASSERT_TRUE(pdf.startsWith("%PDF"));
  // Two pages of 8 by 11 inches: 576 by 792 points.
  static const QRegularExpression page(R"(/MediaBox \[0 0 576(\.0+)? 792(\.0+)?\])");
  EXPECT_EQ(QString::fromLatin1(pdf).count(page), 2);
}

}  // namespace norda::test

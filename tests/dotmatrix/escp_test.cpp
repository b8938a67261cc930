// The printer bytes of a job, read back with a decoder: positions of mixed pitches,
// page set-up commands, form feeds, attributes, characters and the page's edges.
// Read cell by cell (each character in the next cell from where its position falls,
// nothing past the last cell) the bytes give the text grid. On paper a text may reach
// past the last cell when its pitch is narrower than the default, up to the line's
// physical end: the runs the decoder reads show what the paper gets.
#include <gtest/gtest.h>

#include "dotmatrix/escpdecoder.h"
#include "dotmatrix/jobrunner.h"
#include "platform/dotmatrix/pitch.h"

namespace norda::test {

using namespace dotmatrix;

namespace {

DecodedJob decode(const JobOutputs& outputs, const PageSetup& setup) {
  return decodeEscp(outputs.escp, setup.lines, setup.columns, defaultPitch(setup.pitch).widthUnits());
}

struct PlacedCase {
  int row, column;
  const char* text;
  TFonte fonte;
};

// Every text of the case on one page, in order.
PrintCalls place(std::vector<PlacedCase> texts) {
  return [texts](TRDprint& printer) {
    for (const PlacedCase& t : texts) printer.ImpF(t.row, t.column, QString::fromUtf8(t.text), t.fonte);
  };
}

}  // namespace

TEST(Escp, MixedPitchesStartAtTheColumnsOfTheDefaultPitch) {
  const std::vector<PlacedCase> texts = {
      {3, 25, "Expedicao - Romaneio: 12", expandido},
      {4, 2, "Empresa: 1", normal},
      {6, 32, "PRODUTO", comp12},
      {6, 64, "1.234,50", comp17},
      {6, 72, "KG", comp17},
      {7, 10, "condensed elite", comp20},
      {8, 5, "fifteen", comp15},
      {9, 40, "plain", {}},
  };
  for (const PageSetup& setup : {PageSetup{66, 80, Seis, S10cpp}, PageSetup{72, 170, Seis, S20cpp},
                                 PageSetup{100, 165, Oito, S20cpp}, PageSetup{66, 130, Seis, S17cpp}}) {
    SCOPED_TRACE(setup.columns);
    const JobOutputs outputs = runJob(setup, place(texts));
    const DecodedJob job = decode(outputs, setup);
    ASSERT_TRUE(job.error.isEmpty()) << job.error.toStdString();
    EXPECT_EQ(gridOf(job), outputs.grid);
    ASSERT_EQ(job.pages.size(), 1u);
    ASSERT_EQ(job.pages[0].runs.size(), texts.size());
    const int columnWidth = defaultPitch(setup.pitch).widthUnits();
    for (size_t i = 0; i < texts.size(); ++i) {
      const PrintedRun& run = job.pages[0].runs[i];
      // Physical: the text starts where its column of the default pitch starts (to
      // the printer's 1/60 inch) and its characters have the width of its own pitch.
      EXPECT_NEAR(run.startUnits, (texts[i].column - 1) * columnWidth, 1) << texts[i].text;
      EXPECT_EQ(run.charWidthUnits, textPitch(texts[i].fonte, setup.pitch).widthUnits()) << texts[i].text;
      EXPECT_EQ(run.row, texts[i].row);
    }
  }
}

TEST(Escp, PitchWidthsAreThoseOfThePrinter) {
  struct Case {
    TFonte fonte;
    TFonteTamanho defaultPitch;
    int widthUnits;
  } cases[] = {
      {normal, S20cpp, 12},    {comp12, S10cpp, 10},
      {comp15, S10cpp, 8},     {comp17, S10cpp, 7},
      {comp20, S10cpp, 6},     {expandido, S10cpp, 24},
      {expandido, S20cpp, 12}, {{}, S05cpp, 24},
      {{}, S12cpp, 10},        {expandido | comp17, S10cpp, 14},
  };
  for (const Case& c : cases) {
    const PageSetup setup{10, 80, Seis, c.defaultPitch};
    const DecodedJob job = decode(runJob(setup, place({{1, 1, "X", c.fonte}})), setup);
    ASSERT_EQ(job.pages.at(0).runs.size(), 1u);
    EXPECT_EQ(job.pages[0].runs[0].charWidthUnits, c.widthUnits) << c.fonte.toInt() << " " << c.defaultPitch;
  }
}

TEST(Escp, JobSetsSpacingAndFormLengthOnceAfterAReset) {
  struct Case {
    PageSetup setup;
    QByteArray start;
  } cases[] = {
      {{66, 80, Seis, S10cpp},
       QByteArray("\x1b@\x1b"
                  "2\x1b"
                  "C\x42",
                  7)},
      {{100, 165, Oito, S20cpp},
       QByteArray("\x1b@\x1b"
                  "0\x1b"
                  "C\x64",
                  7)},
      {{72, 170, Seis, S20cpp},
       QByteArray("\x1b@\x1b"
                  "2\x1b"
                  "C\x48",
                  7)},
  };
  for (const Case& c : cases) {
    const JobOutputs outputs = runJob(c.setup, [](TRDprint& printer) {
      printer.Imp(2, 2, "a");
      printer.Novapagina();
      printer.Imp(2, 2, "b");
    });
    EXPECT_TRUE(outputs.escp.startsWith(c.start)) << outputs.escp.left(8).toHex().toStdString();
    const DecodedJob job = decode(outputs, c.setup);
    EXPECT_EQ(job.resets, 1);
    EXPECT_EQ(job.formLengthCommands, 1);
    EXPECT_EQ(job.formLengthLines, c.setup.lines);
    EXPECT_EQ(job.linesPerInch, linesPerInch(c.setup.linesPerInch));
  }
}

// A long run of forms: one form feed per page, nothing after the last, and no page
// moves the paper past its form's length, so the run ends on a perforation.
TEST(Escp, ThousandFormsEndOnAPerforation) {
  const PageSetup setup{72, 170, Seis, S20cpp};
  const JobOutputs outputs = runJob(setup, [](TRDprint& printer) {
    for (int page = 1; page <= 1000; ++page) {
      if (page > 1) {
        EXPECT_EQ(printer.Novapagina(), page);
      }
      printer.ImpF(1, 1, "top", comp12);
      printer.ImpF(72, 160, "bottom", comp17);
      printer.ImpF(30 + page % 20, 50, "middle", expandido);
    }
  });
  const DecodedJob job = decode(outputs, setup);
  ASSERT_TRUE(job.error.isEmpty()) << job.error.toStdString();
  EXPECT_EQ(outputs.escp.count('\f'), 1000);
  ASSERT_EQ(job.pages.size(), 1000u);
  EXPECT_TRUE(job.trailing.isEmpty());
  for (const DecodedPage& page : job.pages) ASSERT_EQ(page.lineFeeds, setup.lines - 1);
  EXPECT_EQ(gridOf(job), outputs.grid);
}

TEST(Escp, AttributesAreOnForTheirTextOnly) {
  const PageSetup setup{10, 80, Seis, S10cpp};
  const JobOutputs outputs = runJob(setup, place({{1, 1, "bold", negrito},
                                                  {1, 10, "plain", {}},
                                                  {2, 1, "italic underlined", italico | sublinhado},
                                                  {2, 30, "all", negrito | italico | sublinhado | comp17},
                                                  {3, 1, "after", normal}}));
  const DecodedJob job = decode(outputs, setup);
  ASSERT_TRUE(job.error.isEmpty()) << job.error.toStdString();
  EXPECT_EQ(job.attributesLeftOn, 0);
  const auto& runs = job.pages.at(0).runs;
  ASSERT_EQ(runs.size(), 5u);
  const bool expected[5][3] = {
      {true, false, false}, {false, false, false}, {false, true, true}, {true, true, true}, {false, false, false}};
  for (size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(runs[i].bold, expected[i][0]) << runs[i].text.toStdString();
    EXPECT_EQ(runs[i].italic, expected[i][1]) << runs[i].text.toStdString();
    EXPECT_EQ(runs[i].underline, expected[i][2]) << runs[i].text.toStdString();
  }
  EXPECT_TRUE(
      outputs.escp.contains("\x1b"
                            "Ebold\x1b"
                            "F"));
  EXPECT_TRUE(
      outputs.escp.contains("\x1b"
                            "4\x1b-\x01italic underlined\x1b"
                            "5\x1b-"));
}

TEST(Escp, AccentsAreTransliteratedAndMissingCharactersShowAndAreCounted) {
  const PageSetup setup{10, 80, Seis, S10cpp};
  const JobOutputs outputs = runJob(setup, place({{1, 1, "Pão de açúcar ÀÉÎÕÜ ñ ç º ª", {}},
                                                  {2, 1, "\"aspas\" 10×20 € 中 ok", {}},
                                                  {3, 1, "linha\r\n", {}}}));
  const DecodedJob job = decode(outputs, setup);
  ASSERT_TRUE(job.error.isEmpty()) << job.error.toStdString();
  const auto& runs = job.pages.at(0).runs;
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].text, "Pao de acucar AEIOU n c o a");
  EXPECT_EQ(runs[1].text, "\"aspas\" 10x20 ? ? ok");
  EXPECT_EQ(runs[2].text, "linha  ");  // line breaks print as blanks, never as commands
  // The grid keeps the texts as placed.
  EXPECT_TRUE(outputs.grid.startsWith(
      QString::fromUtf8("Pão de açúcar ÀÉÎÕÜ ñ ç º ª\n\"aspas\" 10×20 € 中 ok\nlinha\n").toUtf8()));
  ASSERT_EQ(outputs.warnings.size(), 1);
  EXPECT_TRUE(outputs.warnings[0].contains("linha 2, coluna 1")) << outputs.warnings[0].toStdString();
  EXPECT_TRUE(outputs.warnings[0].contains("2 caractere(s)")) << outputs.warnings[0].toStdString();
  EXPECT_TRUE(outputs.warnings[0].contains(QString::fromUtf8("€中"))) << outputs.warnings[0].toStdString();
}

// A later character takes the cell; a later blank leaves what is there, as on paper
// (an impact printer only adds ink).
TEST(Escp, LaterTextsOverwriteTheCellsTheyCoverButNotWithBlanks) {
  const PageSetup setup{5, 40, Seis, S10cpp};
  const JobOutputs outputs = runJob(setup, place({{2, 5, "AAAAAAAAAA", {}},
                                                  {2, 7, "BBB", comp17},
                                                  {2, 13, "CC", {}},
                                                  {2, 3, "DDD", {}},
                                                  {3, 11, "Frete:", {}},
                                                  {3, 5, "Valor      ", {}}}));
  EXPECT_EQ(outputs.grid, QByteArray("\n  DDDABBBAAACC\n    Valor Frete:\n\n\n\f\n"));
  EXPECT_EQ(gridOf(decode(outputs, setup)), outputs.grid);
  EXPECT_TRUE(outputs.warnings.isEmpty());
}

// The printer bytes are cut at the line's physical end, the text grid at its last cell;
// each cut is a warning naming the page and row.
TEST(Escp, TextsAreCutAtThePageEdgeWithAWarning) {
  const PageSetup setup{6, 20, Seis, S10cpp};
  const int lineWidthUnits = setup.columns * defaultPitch(setup.pitch).widthUnits();
  struct Case {
    PlacedCase text;
    const char* paper;  // the text as printed; empty: nothing printed
    QByteArray line;    // the text's line of the grid (row 2)
    qsizetype escpWarnings, gridWarnings;
  } cases[] = {
      {{2, 17, "ABCDEFGH", {}}, "ABCD", "                ABCD", 1, 1},
      {{2, -2, "ABCDEFGH", {}}, "DEFGH", "DEFGH", 1, 1},
      {{2, 15, "ABCDEFGH", expandido}, "ABC", "              ABC", 1, 1},  // 6 columns hold 3 wide characters
      // 6 columns are 72/120 inch: 10 condensed characters fit on paper, 6 in the grid.
      {{2, 15, "ABCDEFGH", comp17}, "ABCDEFGH", "              ABCDEF", 0, 1},
      {{2, 18, "ABCDEFGH", comp17}, "ABCDE", "                 ABC", 1, 2},
      {{0, 1, "above", {}}, "", "", 1, 1},
      {{7, 1, "below", {}}, "", "", 1, 1},
      {{2, 21, "right", {}}, "", "", 1, 1},
      {{2, -10, "left", {}}, "", "", 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.text);
    SCOPED_TRACE(c.text.fonte.toInt());
    const JobOutputs outputs = runJob(setup, place({c.text}));
    ASSERT_EQ(outputs.warnings.size(), c.escpWarnings);
    ASSERT_EQ(outputs.gridWarnings.size(), c.gridWarnings);
    for (const QString& warning : outputs.warnings + outputs.gridWarnings)
      EXPECT_TRUE(warning.contains(QStringLiteral("Página 1, linha %1").arg(c.text.row))) << warning.toStdString();
    const DecodedJob job = decode(outputs, setup);
    ASSERT_TRUE(job.error.isEmpty()) << job.error.toStdString();
    EXPECT_EQ(gridOf(job), outputs.grid);
    EXPECT_EQ(outputs.grid.split('\n').at(1), c.line);
    const auto& runs = job.pages.at(0).runs;
    ASSERT_EQ(runs.size(), qstrlen(c.paper) > 0 ? 1u : 0u);
    for (const PrintedRun& run : runs) {
      EXPECT_EQ(run.text, QString::fromLatin1(c.paper));
      EXPECT_LE(run.startUnits + run.text.size() * run.charWidthUnits, lineWidthUnits);
    }
  }
}

TEST(Escp, FormsLongerThanThePrinterCanSetAreRefused) {
  TRDprint printer;
  printer.TamanhoQteLinhas = 128;
  printer.destination = Destination::escpFile("/nonexistent/never-written.prn");
  EXPECT_THROW(printer.Abrir(), PrintError);
  EXPECT_FALSE(printer.isOpen());
}

}  // namespace norda::test

// The listing of a job: every text the printer gets, whole, with the page, row and
// column the ESC/P bytes put it at and the pitch and attributes they print it with,
// where the text grid, a picture at the default pitch, cuts a condensed run.
#include <gtest/gtest.h>

#include <QStringList>

#include "dotmatrix/escpdecoder.h"
#include "dotmatrix/jobrunner.h"
#include "dotmatrix/listingreader.h"
#include "platform/dotmatrix/accents.h"
#include "platform/dotmatrix/pitch.h"

namespace norda::test {

using namespace dotmatrix;

namespace {

// The width of a listed text's characters in 1/120 inch, from its cpp (17 stands for
// 17.1, 7 units) and its expansion.
int listedWidthUnits(const ListedText& text) {
  const int width = kWidthUnitsPerInch / text.cpp.toInt();
  return text.attributes.split(QLatin1Char(',')).contains(QStringLiteral("expandido")) ? 2 * width : width;
}

QString asPrinted(const QString& text) {
  QString printed;
  for (char32_t c : text.toUcs4()) printed += QLatin1Char(printerCharacter(c).value_or('?'));
  return printed;
}

}  // namespace

// A loading sheet's first page and the start of a second, with a condensed weight at
// the right edge that the grid cannot hold: each listed text is one run
// of the printer's bytes, in the same order, at the same row and position, with the
// same character width and attributes, and its text is what the printer prints before
// transliteration. The grid cuts the weight at its last cell; the listing has it whole.
TEST(Listing, EachTextIsWholeWhereAndHowThePrinterPrintsIt) {
  const PageSetup setup{66, 80, Seis, S10cpp};
  const JobOutputs outputs = runJob(setup, [](TRDprint& printer) {
    printer.ImpF(13, 74, "  1.234,567", comp17 | negrito);  // 11 characters of 1/17 inch in 7 cells
    printSamplePages(printer);
  });
  const DecodedJob job = decodeEscp(outputs.escp, setup.lines, setup.columns, defaultPitch(setup.pitch).widthUnits());
  ASSERT_TRUE(job.error.isEmpty()) << job.error.toStdString();
  const std::vector<ListedText> listed = readListing(outputs.listing);

  std::vector<std::pair<int, PrintedRun>> runs;
  for (size_t page = 0; page < job.pages.size(); ++page)
    for (const PrintedRun& run : job.pages[page].runs) runs.emplace_back(static_cast<int>(page) + 1, run);
  ASSERT_EQ(listed.size(), runs.size());
  const int columnWidth = defaultPitch(setup.pitch).widthUnits();
  for (size_t i = 0; i < listed.size(); ++i) {
    const ListedText& text = listed[i];
    const auto& [page, run] = runs[i];
    SCOPED_TRACE(text.text.toStdString());
    EXPECT_EQ(text.page, page);
    EXPECT_EQ(text.row, run.row);
    EXPECT_NEAR((text.column - 1) * columnWidth, run.startUnits, 1);
    EXPECT_EQ(listedWidthUnits(text), run.charWidthUnits);
    EXPECT_EQ(asPrinted(text.text), run.text);
    const QStringList attributes = text.attributes.split(QLatin1Char(','));
    EXPECT_EQ(attributes.contains(QStringLiteral("negrito")), run.bold);
    EXPECT_EQ(attributes.contains(QStringLiteral("italico")), run.italic);
    EXPECT_EQ(attributes.contains(QStringLiteral("sublinhado")), run.underline);
  }

  const auto textAt = [&](int page, int row, int column) {
    for (const ListedText& text : listed)
      if (text.page == page && text.row == row && text.column == column) return text.text;
    return QString();
  };
  const QString grid = QString::fromUtf8(outputs.grid);
  EXPECT_EQ(textAt(1, 13, 64), QStringLiteral(" 1000,50"));
  EXPECT_EQ(textAt(1, 3, 25), QStringLiteral("Expedição - Romaneio: 1042"));  // as placed, accents and all
  EXPECT_EQ(textAt(1, 18, 2), QStringLiteral("Resumo por Produto - Local Embarque 0"));
  // Both texts placed at row 13, column 74 of the first page are there, in the order
  // placed: the later one prints over the first.
  std::vector<QString> atTheEdge;
  for (const ListedText& text : listed)
    if (text.page == 1 && text.row == 13 && text.column == 74) atTheEdge.push_back(text.text);
  ASSERT_EQ(atTheEdge.size(), 2u);
  EXPECT_EQ(atTheEdge[0], QStringLiteral("  1.234,567"));
  EXPECT_EQ(atTheEdge[1], QStringLiteral("CX"));
  EXPECT_FALSE(grid.contains(QStringLiteral("1.234,567")));
  EXPECT_TRUE(outputs.gridWarnings.join(QLatin1Char('\n')).contains(QStringLiteral("\"  1.234,567\"")));
}

// The pitch and attribute fields for the attribute sets and default pitches the layouts
// use, and the colour; a tab or a line break in a text is a blank, so a text is one
// field.
TEST(Listing, PitchAttributesAndColourFields) {
  struct Case {
    TFonte fonte;
    TFonteTamanho defaultPitch;
    TColor color;
    const char* cpp;
    const char* attributes;
    const char* colorName;
  } cases[] = {
      {{}, S10cpp, clNone, "10", "", ""},
      {{}, S05cpp, clNone, "10", "expandido", ""},
      {{}, S20cpp, clNone, "20", "condensado", ""},
      {normal, S17cpp, clNone, "10", "", ""},
      {comp12, S10cpp, clNone, "12", "", ""},
      {comp15, S10cpp, clNone, "15", "", ""},
      {comp17 | negrito, S10cpp, clNone, "17", "negrito,condensado", ""},
      {comp20 | comp12, S10cpp, clNone, "20", "condensado", ""},  // the narrowest member wins
      {expandido | comp17, S10cpp, clNone, "17", "expandido,condensado", ""},
      {italico | sublinhado | negrito, S12cpp, 0x0000FF, "12", "negrito,italico,sublinhado", "#ff0000"},
      {{}, S10cpp, 0x804020, "10", "", "#204080"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.cpp) + " " + c.attributes);
    const PageSetup setup{10, 80, Seis, c.defaultPitch};
    const JobOutputs outputs =
        runJob(setup, [&](TRDprint& printer) { printer.ImpF(2, 3, "um\tdois\ntrês", c.fonte, c.color); });
    const std::vector<ListedText> listed = readListing(outputs.listing);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].page, 1);
    EXPECT_EQ(listed[0].row, 2);
    EXPECT_EQ(listed[0].column, 3);
    EXPECT_EQ(listed[0].cpp, QString::fromUtf8(c.cpp));
    EXPECT_EQ(listed[0].attributes, QString::fromUtf8(c.attributes));
    EXPECT_EQ(listed[0].color, QString::fromUtf8(c.colorName));
    EXPECT_EQ(listed[0].text, QStringLiteral("um dois três"));
  }
}

}  // namespace norda::test

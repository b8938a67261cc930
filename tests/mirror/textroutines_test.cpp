// The invoice mirror's text routines, the document-number punctuation and the number
// masks the layouts print with (under the installations' separators: "." groups
// thousands, "," marks decimals), as tables of cases.
#include "module/text/textroutines.h"

#include <gtest/gtest.h>

#include "module/mirror/documentnumber.h"
#include "platform/db/formatsettings.h"
#include "platform/report/displayformat.h"

namespace norda::module {
namespace {

// Decodes the literals as UTF-8, so the accented cases compare as Unicode text.
QString u(const char* text) { return QString::fromUtf8(text); }

TEST(MirrorText, FittingRoutines) {
  // Replica repeats a character; a count of zero or below gives an empty string.
  EXPECT_EQ(Replica(u'.', 3), u("..."));
  EXPECT_EQ(Replica(u'x', 0), u(""));
  EXPECT_EQ(Replica(u'x', -2), u(""));

  // Each case carries the routine's name, so a failure message can say which routine failed.
  const struct {
    QString (*routine)(const QString&, int);
    const char* name;
    const char* text;
    int width;
    const char* expected;
  } cases[] = {
      {PreencheEsquerda, "PreencheEsquerda", "12345678", 7, "12345678"},  // never cut
      {PreencheEsquerda, "PreencheEsquerda", "42", 5, "   42"},
      {PreencheEsquerda, "PreencheEsquerda", " a ", 5, "   a "},  // never trimmed
      {AlinhaDireita, "AlinhaDireita", "  5", 4, " 5"},           // blanks counted before trimming
      {AlinhaDireita, "AlinhaDireita", "7", 3, "  7"},
      {AlinhaDireita, "AlinhaDireita", "abcd", 2, "abcd"},
      {AlinhaEsquerda, "AlinhaEsquerda", " 5 ", 5, "5  "},
      {AlinhaEsquerda, "AlinhaEsquerda", "ab", 4, "ab  "},
      {AlinhaEsquerda, "AlinhaEsquerda", "", 3, "   "},
  };
  // A failure reports the routine, the text and the width.
  for (const auto& c : cases)
    EXPECT_EQ(c.routine(u(c.text), c.width), u(c.expected)) << c.name << "(\"" << c.text << "\", " << c.width << ")";

  // TiraBrancos strips only spaces from the two ends; the tabs in the third case stay.
  EXPECT_EQ(TiraBrancos(u("  a b  ")), u("a b"));
  EXPECT_EQ(TiraBrancos(u("   ")), u(""));
  EXPECT_EQ(TiraBrancos(u("\ta\t")), u("\ta\t"));  // only blanks go
}

// Each character maps to exactly one character, so the length is kept. Characters outside the
// table pass through unchanged, while quote marks and some symbols become blanks.
TEST(MirrorText, RemoveAcentosKeepsTheLength) {
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"Pão de açúcar", "Pao de acucar"},
      {"«aspas»", "«aspas»"},  // guillemets are not in the table
      {"ÀÁÂÃÄÅÆ àáâãäåæ", "AAAAAAA aaaaaaa"},
      {"ÇçÑñÐ", "CcNnD"},
      {"ÈÉÊË ÌÍÎÏ ÒÓÔÕÖØ ÙÚÛ Ý", "EEEE IIII OOOOOO UUU Y"},
      {"Ü×ðü", "Ü×ðü"},  // outside the table
      {"\"x'", " x "},
      {"ŒœŠŽžƒŸ", "RSSZzfY"},
      {"²³ªº°µß¡¢¥", "23aooubIcy"},
      {"”†‡£©", "     "},
  };
  for (const auto& c : cases) {
    const QString result = RemoveAcentos(u(c.text));
    EXPECT_EQ(result, u(c.expected)) << c.text;
    // Checked for every case, including those where the text is unchanged.
    EXPECT_EQ(result.size(), u(c.text).size());
  }
}

// Type J follows the pattern 2.3.3/4-2, and every other type shown follows 3.3.3-2. The
// punctuation is inserted even when digits are missing: "1234" with J gives "12.34./-".
TEST(MirrorText, DocumentPunctuationByPersonType) {
  const struct {
    const char* number;
    const char* type;
    const char* expected;
  } cases[] = {
      {"87345120000109", "J", "87.345.120/0001-09"},
      {"52998224725", "F", "529.982.247-25"},
      {"52998224725", "E", "529.982.247-25"},
      {"", "J", "../-"},
      {"", "F", "..-"},
      {"1234", "J", "12.34./-"},
      {"123456789012345", "J", "12.345.678/9012-34"},  // characters past 14 are not printed
  };
  for (const auto& c : cases)
    EXPECT_EQ(PontuaDocumento(u(c.number), u(c.type)), u(c.expected)) << c.number << " " << c.type;
}

class MirrorMasks : public ::testing::Test {
 protected:
  // The separators are swapped for the installations' ones and restored afterwards, since the
  // settings are shared.
  void SetUp() override {
    saved = db::formatSettings();
    db::formatSettings().decimalSeparator = u',';
    db::formatSettings().thousandSeparator = u'.';
  }
  void TearDown() override { db::formatSettings() = saved; }
  db::FormatSettings saved;
};

// A 0 in the mask forces a digit and a # prints one only when needed. So 0 under "#######" prints
// nothing, and 0.5 under "#####.00" gives ",50". The mask's commas group thousands, which print as
// '.'.
TEST_F(MirrorMasks, MasksOfTheLayouts) {
  const struct {
    const char* mask;
    double value;
    const char* expected;
  } cases[] = {
      {"000000", 42, "000042"},
      {"00#.###", 12, "012"},
      {"00#.###", 12.5, "012,5"},
      {"#####.00", 0.5, ",50"},
      {"#######", 0, ""},
      {"#######", 1234567, "1234567"},
      {"###,###,##0.00", 1234.5, "1.234,50"},
      {"###,###,##0.00", 0, "0,00"},
      {"###,###,##0.00", -1234.5, "-1.234,50"},
      {"#,###,##0.00", 1234567.891, "1.234.567,89"},
      {"#0.0", 17, "17,0"},
      {"##0.00", 2.675, "2,68"},  // half away from zero in decimal
      {"00", 7, "07"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(report::formatNumber(u(c.mask), c.value), u(c.expected)) << c.mask << " " << c.value;
}

}  // namespace
}  // namespace norda::module

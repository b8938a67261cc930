/*
 * Splits a listing into lines and expects the fixed header first and an empty string last. Each
 * remaining line of seven tab-separated fields becomes one ListedText. A line with another field
 * count fails the test and is skipped.
 */
#include "dotmatrix/listingreader.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace norda::test {

std::vector<ListedText> readListing(const QByteArray& listing) {
  QStringList lines = QString::fromUtf8(listing).split(QLatin1Char('\n'));
  EXPECT_EQ(lines.takeFirst(), QStringLiteral("página\tlinha\tcoluna\tcpp\tatributos\tcor\ttexto"));
  EXPECT_EQ(lines.takeLast(), QString());  // every line ends with a line break
  std::vector<ListedText> texts;
  for (const QString& line : lines) {
    const QStringList fields = line.split(QLatin1Char('\t'));
    EXPECT_EQ(fields.size(), 7) << line.toStdString();
    if (fields.size() != 7) continue;
    texts.push_back(
        {fields[0].toInt(), fields[1].toInt(), fields[2].toInt(), fields[3], fields[4], fields[5], fields[6]});
  }
  return texts;
}

}  // namespace norda::test

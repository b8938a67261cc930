// Reads a job's listing back: its header line, then one text per line with seven
// tab-separated fields. A malformed line fails the calling test.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace norda::test {

struct ListedText {
  int page = 0, row = 0, column = 0;
  QString cpp, attributes, color, text;
};

std::vector<ListedText> readListing(const QByteArray& listing);

}  // namespace norda::test

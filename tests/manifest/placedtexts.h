// The texts of a laid-out report with the page each stands on, for tests that find a
// label and read what prints beside it.
#pragma once

#include <QString>
#include <variant>
#include <vector>

#include "platform/report/displaylist.h"

namespace norda::test {

// Each text of the document with the (1-based) page it is on.
struct Placed {
  int page;
  const report::TextItem* item;
};

inline std::vector<Placed> textsOf(const report::Document& doc) {
  std::vector<Placed> all;
  for (size_t p = 0; p < doc.pages.size(); ++p)
    for (const report::Item& item : doc.pages[p].items)
      if (const auto* t = std::get_if<report::TextItem>(&item)) all.push_back({static_cast<int>(p) + 1, t});
  return all;
}

inline std::vector<Placed> where(const report::Document& doc, const QString& text) {
  std::vector<Placed> found;
  for (const Placed& p : textsOf(doc))
    if (p.item->text == text) found.push_back(p);
  return found;
}

}  // namespace norda::test

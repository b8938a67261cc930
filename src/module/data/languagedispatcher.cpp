/*
 * Holds the active language number and the fixed list of language names.
 */
#include "module/data/languagedispatcher.h"

namespace norda::module {

const QStringList& LanguageDispatcher::languageNames() {
  static const QStringList names{QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("English")};
  return names;
}

void LanguageDispatcher::setActiveLanguage(int language) {
  // A number outside 1 to the list's size falls back to 1, so 3 is kept while 0 and 4 both select
  // 1.
  active_ = language >= 1 && language <= languageNames().size() ? language : 1;
}

}  // namespace norda::module

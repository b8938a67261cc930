// The module's language dispatcher: an active language number, 1 Portuguese,
// 2 Spanish, 3 English. Components registered with it would follow its language.
#pragma once

#include <QString>
#include <QStringList>

namespace norda::module {

class LanguageDispatcher {
 public:
  static const QStringList& languageNames();  // "Portuguese", "Spanish", "English"

  int activeLanguage() const { return active_; }
  // A number outside 1..3 selects 1, the language the module is written in.
  void setActiveLanguage(int language);

 private:
  int active_ = 1;
};

}  // namespace norda::module

// Translations of the component suite's own texts, read from a localizer file: an INI
// text with one section per language ("[Português (Brasil)]", ...) holding
// "ResourceName=text" lines, and an optional "[Custom Resource Strings]" section that
// is not a language. Sections are kept in file order, since languages are chosen by index.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace norda::module {

class SuiteLocalizer {
 public:
  // Reads the file and becomes active; throws std::runtime_error naming the file
  // when it cannot be read.
  void loadFromFile(const QString& path);

  const QStringList& languages() const { return languages_; }
  // An index beyond the last language selects the last one.
  void selectLanguage(int index);
  int languageIndex() const { return current_; }
  bool active() const { return active_; }
  void setActive(bool active) { active_ = active; }

  // The translated text of a resource, or the built-in text when inactive or missing.
  QString text(const QString& resource, const QString& builtIn) const;

 private:
  QStringList languages_;
  std::vector<QHash<QString, QString>> texts_;  // one table per language
  int current_ = -1;
  bool active_ = false;
};

}  // namespace norda::module

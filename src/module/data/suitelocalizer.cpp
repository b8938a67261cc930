/*
 * Parses a localizer file into one text table per language, kept in the order the sections appear.
 * Lookups go through the table the selected index points to.
 */
#include "module/data/suitelocalizer.h"

#include <QFile>
#include <algorithm>
#include <QTextStream>
#include <stdexcept>

namespace norda::module {

void SuiteLocalizer::loadFromFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    throw std::runtime_error("Cannot open localizer file " + path.toStdString() + ": " +
                             file.errorString().toStdString());
  // Each load replaces everything read before, so a second file never merges with the first.
  languages_.clear();
  texts_.clear();
  QHash<QString, QString>* section = nullptr;  // lines outside a language are skipped
  QTextStream in(&file);
  while (!in.atEnd()) {
    const QString line = in.readLine().trimmed();
    if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
      const QString name = line.mid(1, line.size() - 2).trimmed();
      // Cleared before the name is tested, so lines under "[Custom Resource Strings]" have no
      // table and are skipped.
      section = nullptr;
      if (name.compare(QLatin1String("Custom Resource Strings"), Qt::CaseInsensitive) == 0) continue;
      languages_ << name;
      texts_.emplace_back();
      // The pointer is set again after each emplace_back, so it never points into storage the
      // vector has moved away from.
      section = &texts_.back();
      continue;
    }
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    // A line without "=" or one that starts with "=" is skipped. The key is trimmed but the value
    // keeps its leading spaces, so "Btn = OK" stores " OK" under "Btn"; a repeated key keeps the
    // last value.
    if (section && eq > 0) section->insert(line.left(eq).trimmed(), line.mid(eq + 1));
  }
  // Loading always selects the first language, or no language when the file has none.
  current_ = languages_.isEmpty() ? -1 : 0;
  active_ = true;
}

void SuiteLocalizer::selectLanguage(int index) {
  if (languages_.isEmpty()) return;
  // A negative index selects the first language.
  current_ = std::clamp(index, 0, static_cast<int>(languages_.size()) - 1);
}

QString SuiteLocalizer::text(const QString& resource, const QString& builtIn) const {
  if (!active_ || current_ < 0) return builtIn;
  // A resource the table lacks falls back to the built-in text.
  return texts_[static_cast<size_t>(current_)].value(resource, builtIn);
}

}  // namespace norda::module

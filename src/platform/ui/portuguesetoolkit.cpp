#include "platform/ui/portuguesetoolkit.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace norda::ui {

PortugueseToolkit::PortugueseToolkit() {
  const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
  QLocale::setDefault(brazil);
  if (translator_.load(brazil, QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&translator_);
}

}  // namespace norda::ui

// norda-host print SUBVERB ...: headless output of the module's printed documents,
// one sub-verb per document, each in a file of its own (print*.cpp).
#include <functional>
#include <map>

#include "host/cli/arguments.h"
#include "host/cli/printverbs.h"
#include "host/cli/verbs.h"

namespace norda::host::cli {

int printVerb(const QStringList& arguments) {
  static const std::map<QString, std::function<int(const QStringList&)>> documents{
      {QStringLiteral("sheet"), printSheetVerb},
      {QStringLiteral("mirror"), printMirrorVerb},
      {QStringLiteral("manifest"), printManifestVerb},
  };
  if (arguments.isEmpty()) throw UsageError(QStringLiteral("print needs a document: sheet, mirror, manifest"));
  const auto found = documents.find(arguments.first());
  if (found == documents.end()) throw UsageError(QStringLiteral("unknown document: %1").arg(arguments.first()));
  return found->second(arguments.mid(1));
}

}  // namespace norda::host::cli

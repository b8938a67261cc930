// norda-host print KIND ...: the headless outputs, one verb per kind.
#include <functional>
#include <map>

#include "host/cli/arguments.h"
#include "host/cli/verbs.h"

namespace norda::host::cli {

int printVerb(const QStringList& arguments) {
  static const std::map<QString, std::function<int(const QStringList&)>> kinds{
      {QStringLiteral("mirror"), printMirrorVerb},
  };
  const QString kind = arguments.value(0);
  const auto found = kinds.find(kind);
  if (found == kinds.end()) throw UsageError(QStringLiteral("unknown print kind: %1").arg(kind));
  return found->second(arguments.mid(1));
}

}  // namespace norda::host::cli

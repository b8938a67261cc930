/*
 * Maps each mirror layout name to the module export that prints it, through one constant table
 * that both the layout listing and the lookup walk in the same order. callMirrorExport resolves
 * the layout, asks the module for that symbol and calls it with the address of the window
 * variable.
 */
#include "host/invoicewindow/mirrorexports.h"

#include <stdexcept>

#include "host/app/moduleloader.h"
#include "norda/expedicao.h"

namespace norda::host {

namespace {

struct MirrorExport {
  const char* layout;
  const char* exportName;
};

constexpr MirrorExport kExports[] = {
    {"dovesca", "ex_impressao_nota_espelho_dovesca"}, {"lastroviva", "ex_impressao_nota_espelho_lastroviva"},
    {"pinel", "ex_impressaonotaespelhopinel"},        {"bruncato", "ex_impressao_nota_espelho_bruncato"},
    {"colmeda", "ex_impressao_nota_espelho_colmeda"},
};

// Linear search with an exact, case-sensitive match; the returned pointer points into the static
// table, so it stays valid for the whole program.
const MirrorExport* findExport(const QString& layout) {
  for (const MirrorExport& e : kExports)
    if (layout == QLatin1String(e.layout)) return &e;
  return nullptr;
}

}  // namespace

QStringList mirrorLayouts() {
  QStringList names;
  for (const MirrorExport& e : kExports) names << QString::fromLatin1(e.layout);
  return names;
}

bool isMirrorLayout(const QString& layout) { return findExport(layout) != nullptr; }

void callMirrorExport(ModuleLoader& module, const QString& layout, hostcontract::TF_Espelho_Nota_Saida** window) {
  const MirrorExport* found = findExport(layout);
  if (!found) throw std::runtime_error("Layout de espelho desconhecido: " + layout.toStdString());
  // A null symbol means the module lacks that export, so it throws before anything is called.
  const auto call = reinterpret_cast<ExImpressaoNotaEspelhoFunction>(module.symbol(found->exportName));
  if (!call) throw std::runtime_error(std::string("O módulo não exporta ") + found->exportName + ".");
  call(window);
}

}  // namespace norda::host

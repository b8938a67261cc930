// The invoice-mirror exports of the module by layout name, and the call the host
// makes: the address of its variable holding the invoice window, after it has
// written the selection as key 1.
#pragma once

#include <QStringList>

namespace norda::hostcontract {
class TF_Espelho_Nota_Saida;
}

namespace norda::host {

class ModuleLoader;

QStringList mirrorLayouts();  // dovesca, lastroviva, pinel, bruncato, colmeda
bool isMirrorLayout(const QString& layout);

// Throws std::runtime_error for an unknown layout or an export the module lacks;
// whatever the export throws reaches the caller.
void callMirrorExport(ModuleLoader& module, const QString& layout, hostcontract::TF_Espelho_Nota_Saida** window);

}  // namespace norda::host

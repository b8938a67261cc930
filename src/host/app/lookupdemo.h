// The host's uses of the module's lookup dialogs over the demo database, one per
// dialog, as a host window would offer them: each opens the dialog over a statement of
// its own and returns what the user chose, as a line for the host's log. They throw
// when the module has not created the dialog.
#pragma once

#include <QString>

namespace norda::host {

QString pesquisaClientes();         // F_PesquisaGlobal: customers by name, the code
QString pesquisaProdutos();         // F_PesquisaGlobal2: products, the code
QString pesquisaClientesPorNome();  // F_PesquisaGlobal5: customers ordered by name, the code
QString pesquisaEmpresas();         // F_PesquisaGlobal5Report: companies ticked, their codes

}  // namespace norda::host

// The published part of the lookup dialogs that the module creates at load for the
// host's use: the fields a caller sets and the routines it calls. Each dialog window
// implements its interface and carries its instance name as object name, so a host
// that loaded the module reaches it with findLookupDialog<IPesquisaGlobal2>(
// "F_PesquisaGlobal2") without linking the module's code.
#pragma once

#include <QApplication>
#include <QObject>
#include <QStringList>
#include <QWidget>
#include <optional>

#include "platform/db/query.h"
#include "platform/db/variant.h"

namespace norda::module {

// Search style: no search panel, or the panel with the word, column and comparison.
enum pgStyle { pgSingle, pgWordSearch };

// How the caller describes a search of TF_PesquisaGlobal5Report; LimpaParametros puts
// these defaults back after each use.
struct TParametrosPesquisa {
  QString Sql;
  db::Variant ResultField = db::Variant::fromInt(1);
  db::Variant DefaultField = db::Variant::fromInt(2);
  db::Variant DefaultOperator = db::Variant::fromInt(3);
  QString nomeCampoAtivo;  // column holding 1 (active) or 0 (inactive); empty for none
  pgStyle Style = pgWordSearch;
  bool utilizaMultiplasSelecao = false;
};

// TF_PesquisaGlobal: the caller sets the statement of consulta(), ResultField and
// WordSearch, then calls Open.
class IPesquisaGlobal {
 public:
  virtual ~IPesquisaGlobal() = default;

  int ResultField = 1;      // 1-based column whose value Open returns
  bool WordSearch = false;  // shows the search panel and fills :WordSearch

  // The component Query, whose statement shows the rows; with WordSearch it compares a
  // column with the text parameter :WordSearch.
  virtual db::Query& consulta() = 0;

  // The value of column ResultField of the accepted row, Null when cancelled.
  virtual db::Variant Open() = 0;
  // Column index (1-based) of the row chosen by the last accepted Open.
  virtual db::Variant GetResults(int index) const = 0;
};

class IPesquisaGlobal2 {
 public:
  virtual ~IPesquisaGlobal2() = default;
  // Positions are 1-based; returns the value of column ResultField of the accepted row,
  // Null when cancelled.
  virtual db::Variant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                           pgStyle Style) = 0;
  virtual QString Predicado(const QString& operador, const QString& valor) const = 0;
};

class IPesquisaGlobal5 {
 public:
  virtual ~IPesquisaGlobal5() = default;
  // As IPesquisaGlobal2::Open; OrderField, when not empty, orders the rows first.
  virtual db::Variant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                           const QString& OrderField) = 0;
  virtual QString Predicado(const QString& operador, const QString& valor) const = 0;
};

class IPesquisaGlobal5Report {
 public:
  virtual ~IPesquisaGlobal5Report() = default;

  TParametrosPesquisa parametrosPesquisa;

  // The chosen values as texts; nothing when the user cancels or the statement fails.
  virtual std::optional<QStringList> Open() = 0;
  virtual QString Predicado(const QString& operador, const QString& valor) const = 0;
};

// The module's dialog of that name, seen through its interface; null when the module
// is not loaded.
template <typename Interface>
Interface* findLookupDialog(const QString& objectName) {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->objectName() == objectName) return qobject_cast<Interface*>(window);
  return nullptr;
}

}  // namespace norda::module

Q_DECLARE_INTERFACE(norda::module::IPesquisaGlobal, "norda.expedicao.IPesquisaGlobal/1")
Q_DECLARE_INTERFACE(norda::module::IPesquisaGlobal2, "norda.expedicao.IPesquisaGlobal2/1")
Q_DECLARE_INTERFACE(norda::module::IPesquisaGlobal5, "norda.expedicao.IPesquisaGlobal5/1")
Q_DECLARE_INTERFACE(norda::module::IPesquisaGlobal5Report, "norda.expedicao.IPesquisaGlobal5Report/1")

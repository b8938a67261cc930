// A layout's test over the host's invoice window on the demo database: the invoices are
// selected and printed as the host does, the job goes to a text grid, and whole pages
// are compared with golden files under tests/golden/<layout>/.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QTemporaryDir>

#include "host/hostfixture.h"
#include "host/invoicewindow/espelhonotasaida.h"
#include "module/mirror/impressaoespelho.h"
#include "platform/db/database.h"
#include "platform/db/formatsettings.h"
#include "support/scripteddialogs.h"

namespace norda::module::test {

class LayoutFixture : public ::testing::Test {
 protected:
  // pasta: the layout's folder under tests/golden.
  LayoutFixture(const LayoutEspelho& layout, const char* pasta) : layout_(layout), pasta_(pasta) {}

  void SetUp() override;
  void TearDown() override;

  // The user stands on the first invoice, selects these and prints.
  void print(const std::vector<double>& invoices);
  // The internal number of an invoice number.
  double invoice(int number);
  // Invoice 30015, made from an order, with a 1.5 % granted discount beside its 2.5 %
  // promotional one and a body remark of two lines (CR LF) with accents.
  double invoiceFromAnOrder();
  // The first invoice of the free-zone customer with a Suframa discount.
  double suframaInvoice();
  // Every product of the invoice gets the guideline price 99.999,00, above the unit
  // value of each of its items.
  void priceItemsBelowTheirGuideline(double invoice);
  // The lines of the job's first page.
  QStringList page() const;
  // The guideline list of an invoice whose items are all below their guideline price:
  // the title above the heading row, twelve entries in three columns of four, each
  // column under its own heading, and no fourth column.
  static void expectTwelveGuidelineEntries(const QStringList& page, int headingRow);
  // The text of a page at a row and column (both from 1), in a width.
  static QString cell(const QStringList& page, int row, int column, int width);
  // Compares the job with its golden file under tests/golden/<layout>/ (see
  // support/golden.h: NORDA_UPDATE_GOLDEN=1 rewrites it, and its .checked file names
  // the rows checked by hand).
  void expectGolden(const QString& name) const;

  db::FormatSettings savedFormats;
  host::HostConnection connection{host::test::demoDirectory(), host::test::testSettings()};
  sqlite3* handle = connection.handle();
  db::Database database;
  norda::test::ScriptedDialogs dialogs;
  host::EspelhoNotaSaida window{db::Engine::SQLite, handle, dialogs};
  hostcontract::TF_Espelho_Nota_Saida* variable = &window;
  QTemporaryDir directory;
  QString output = directory.filePath(QStringLiteral("job.txt"));

 private:
  const LayoutEspelho& layout_;
  const char* pasta_;
};

}  // namespace norda::module::test

// Shared fixture of the preview tests: the small host database under the alias
// Data_Base with a table of items and the company's logo, Portuguese separators, and
// a report on the module's report base listing the items (three pages for 100 rows).
#pragma once

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>

#include "module/forms/relatoriodefault.h"
#include "platform/db/database.h"
#include "platform/db/formatsettings.h"
#include "platform/db/query.h"
#include "platform/report/querypipeline.h"
#include "support/hostfixture.h"

namespace norda::test {

// The items, one per row, with a counter of the report's print-start event.
class ItemReport : public module::TF_Relatorio_Default {
 public:
  ItemReport() : pipeline(query) {
    query.sql() << QStringLiteral("SELECT N, DESCRICAO FROM NORDA.ITEM ORDER BY N");
    query.open();
    setPipeline(&pipeline);
    QRLabel1.setText(QStringLiteral("Relação de Itens"));
    detail().setHeightMm(6);
    detail()
        .add<report::DataField>(report::RectMm{0, 1, 20, 4.5}, pipeline, QStringLiteral("N"))
        .setAlign(report::Align::Right);
    detail().add<report::DataField>(report::RectMm{25, 1, 120, 4.5}, pipeline, QStringLiteral("DESCRICAO"));
  }
  void F_Relatorio_DefaultBeforePrint() override {
    ++runs;
    TF_Relatorio_Default::F_Relatorio_DefaultBeforePrint();
  }

  int runs = 0;
  db::Query query;
  report::QueryPipeline pipeline;
};

class PreviewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    database.setDatabaseName(QStringLiteral("Data_Base"));
    database.attach(host.handle());
    savedFormats = db::formatSettings();
    db::formatSettings().decimalSeparator = QLatin1Char(',');
    db::formatSettings().thousandSeparator = QLatin1Char('.');
    host.exec("CREATE TABLE NORDA.ITEM(N NUMERIC, DESCRICAO TEXT)");
    host.exec("SELECT norda__pkg_norda__set_empresa(1)");
  }
  void TearDown() override { db::formatSettings() = savedFormats; }

  void addItems(int count) {
    host.exec("WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM s WHERE n < " + std::to_string(count) +
              ") INSERT INTO NORDA.ITEM SELECT n, 'Item de teste número ' || n FROM s");
  }

  // Company 1 with `logo` as its stored picture (any bytes).
  void storeLogo(const QByteArray& logo) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(host.handle(), "INSERT INTO NORDA_FIS.EMPRESA VALUES (1, 'Frigorífico Teste', ?1, NULL)", -1,
                       &stmt, nullptr);
    sqlite3_bind_blob(stmt, 1, logo.constData(), static_cast<int>(logo.size()), SQLITE_TRANSIENT);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_DONE);
    sqlite3_finalize(stmt);
  }

  // A 200 x 64 logo in PNG: a blue field with a white bar.
  static QByteArray logoPng() {
    QImage image(200, 64, QImage::Format_RGB32);
    image.fill(QColor(30, 90, 160));
    QPainter(&image).fillRect(20, 22, 160, 20, Qt::white);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
  }

  static QString outputPath(const QString& name) {
    const QString folder = QStringLiteral(NORDA_TEST_OUTPUT "/preview");
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + name;
  }

  HostFixture host;
  db::Database database;
  db::FormatSettings savedFormats;
};

}  // namespace norda::test

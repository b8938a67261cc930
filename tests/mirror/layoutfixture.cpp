#include "mirror/layoutfixture.h"

#include <QFile>

namespace norda::module::test {

namespace {

QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

void LayoutFixture::SetUp() {
  savedFormats = db::formatSettings();
  db::formatSettings().decimalSeparator = u',';  // the installations' separators
  db::formatSettings().thousandSeparator = u'.';
  database.setDatabaseName(QStringLiteral("Data_Base"));
  database.attach(handle);
  ASSERT_EQ(host::test::run(handle, "BEGIN"), "");
  window.RDprint.OpcoesPreview.Preview = false;
  window.RDprint.destination = dotmatrix::Destination::textFile(output);
}

void LayoutFixture::TearDown() {
  host::test::run(handle, "ROLLBACK");
  database.detach();
  db::formatSettings() = savedFormats;
}

void LayoutFixture::print(const std::vector<double>& invoices) {
  window.LocalizaNota(invoices.front());
  window.CarregaNotaAtual();
  window.GravaSelecao(invoices);
  dialogs.printAnswers.push_back({true});
  ImpressaoEspelho(&variable, layout_).Executa();
}

double LayoutFixture::invoice(int number) {
  return host::test::number(
      handle,
      QStringLiteral("SELECT SEQUENCIAL_NOTA_SAIDA FROM NORDA_MAT.NOTA_SAIDA WHERE NOTA_SAIDA = %1").arg(number));
}

QStringList LayoutFixture::page() const {
  return QString::fromUtf8(readAll(output)).split(QLatin1Char('\n')).mid(0, 72);
}

void LayoutFixture::expectGolden(const QString& name) const {
  const QString path = QStringLiteral(NORDA_TEST_DATA "/golden/%1/%2").arg(QLatin1String(pasta_), name);
  const QByteArray printed = readAll(output);
  ASSERT_FALSE(printed.isEmpty()) << "no job written";
  if (qEnvironmentVariableIntValue("NORDA_UPDATE_GOLDEN") == 1) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(printed);
    return;
  }
  EXPECT_EQ(printed, readAll(path)) << "differs from " << path.toStdString();
}

}  // namespace norda::module::test

#include "support/golden.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>

namespace norda::test {
namespace {

QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The sum on the last "sha256 HEX" line of a .checked file; empty when there is none.
QByteArray checkedSum(const QByteArray& checked) {
  static const QRegularExpression sumLine(QStringLiteral("^sha256 ([0-9a-f]{64})\\s*$"),
                                          QRegularExpression::MultilineOption);
  QRegularExpressionMatch last;
  for (auto matches = sumLine.globalMatch(QString::fromUtf8(checked)); matches.hasNext();) last = matches.next();
  return last.hasMatch() ? last.captured(1).toLatin1() : QByteArray();
}

}  // namespace

bool updatingGoldens() { return qgetenv("NORDA_UPDATE_GOLDEN") == "1"; }

void expectGolden(const QString& relativePath, const QByteArray& actual) {
  const QString path = QStringLiteral(NORDA_TEST_DATA "/golden/") + relativePath;
  if (updatingGoldens()) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(actual), actual.size()) << path.toStdString();
  }
  const QByteArray golden = readFile(path);
  ASSERT_FALSE(golden.isEmpty()) << "no golden " << path.toStdString();
  EXPECT_EQ(actual.toStdString(), golden.toStdString()) << "differs from " << path.toStdString();

  const QString checkedPath = path + QStringLiteral(".checked");
  const QByteArray sum = QCryptographicHash::hash(golden, QCryptographicHash::Sha256).toHex();
  EXPECT_EQ(checkedSum(readFile(checkedPath)), sum)
      << path.toStdString() << " is not the golden whose rows were checked by hand: check the rows "
      << checkedPath.toStdString() << " lists and put the line \"sha256 " << sum.toStdString() << "\" at its end";
}

}  // namespace norda::test

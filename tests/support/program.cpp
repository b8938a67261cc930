#include "support/program.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace norda::test {

Outcome runProgram(const QString& program, const QStringList& arguments, const QByteArray& input,
                   const QProcessEnvironment& environment) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  process.write(input);
  process.closeWriteChannel();
  EXPECT_TRUE(process.waitForFinished(60000));
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

}  // namespace norda::test

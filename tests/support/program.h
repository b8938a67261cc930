// Running a built program as a script does: its arguments, standard input and
// environment, and what it returns.
#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace norda::test {

struct Outcome {
  int exitCode;  // -1 when it crashed
  QString out;
  QString err;
};

// Runs program with the environment given, writes input to its standard input and
// waits up to a minute for it to end (a test failure when it does not).
Outcome runProgram(const QString& program, const QStringList& arguments, const QByteArray& input,
                   const QProcessEnvironment& environment);

}  // namespace norda::test

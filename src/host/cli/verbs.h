// The verbs of norda-host. Each takes the arguments after the verb and returns the
// exit status; a UsageError or database error becomes one line on standard error.
#pragma once

#include <QStringList>

namespace norda::host::cli {

int initVerb(const QStringList& arguments);
int queryVerb(const QStringList& arguments);
int translateVerb(const QStringList& arguments);
int runVerb(const QStringList& arguments);    // needs a QApplication
int demoVerb(const QStringList& arguments);   // needs a QApplication
int printVerb(const QStringList& arguments);  // needs a QApplication (see printverbs.h)

QString readStandardInput();

}  // namespace norda::host::cli

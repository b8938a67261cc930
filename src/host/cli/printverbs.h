// The documents of norda-host print. Each takes the arguments after its name and
// returns the exit status; bad input throws UsageError.
#pragma once

#include <QStringList>

namespace norda::host::cli {

int printSheetVerb(const QStringList& arguments);     // the graphic loading sheet as PDF
int printMirrorVerb(const QStringList& arguments);    // invoice mirrors on the dot-matrix destinations
int printManifestVerb(const QStringList& arguments);  // the dot-matrix loading sheet
int printSummaryVerb(const QStringList& arguments);   // the expedition summary as PDF

}  // namespace norda::host::cli

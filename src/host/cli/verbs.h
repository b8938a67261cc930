// The verbs of norda-host. Each takes the arguments after the verb and returns the
// exit status; a UsageError or database error becomes one line on standard error.
// Each verb's help lives beside it: its synopsis and what it does.
#pragma once

#include <QStringList>

namespace norda::host::cli {

struct VerbHelp {
  const char* synopsis;     // "norda-host init --db DIR ..."
  const char* description;  // a few lines, each ended by a line break
};

int initVerb(const QStringList& arguments);
int queryVerb(const QStringList& arguments);
int translateVerb(const QStringList& arguments);
int runVerb(const QStringList& arguments);    // makes its own QApplication
int demoVerb(const QStringList& arguments);   // makes its own QApplication
int printVerb(const QStringList& arguments);  // in a QApplication without display (see printverbs.h)

extern const VerbHelp kInitHelp;
extern const VerbHelp kQueryHelp;
extern const VerbHelp kTranslateHelp;
extern const VerbHelp kRunHelp;
extern const VerbHelp kDemoHelp;
extern const VerbHelp kPrintHelp;  // the documents in short

// The help of the document that `arguments` (those after "print") name, else kPrintHelp.
const VerbHelp& printHelp(const QStringList& arguments);

// The statement on standard input, without the terminator that Oracle's command-line
// tools take (a final ";" after a statement that is no PL/SQL block, or a line "/").
// Throws UsageError when there is none or when it holds a NUL character.
QString readStatement();

// True for a PL/SQL block (BEGIN ... END; or DECLARE ...), which returns no rows.
bool isBlock(const QString& statement);

}  // namespace norda::host::cli

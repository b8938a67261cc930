// norda-host as a person or a script calls it: help and version, argument errors of
// the window verbs before any window system starts, a missing display, the style of
// its messages, and what query and translate accept and print. Each case runs the
// built program with no display in its environment, over one small demo database.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "support/program.h"

namespace {

using norda::test::Outcome;

// An X display number that no server holds: no socket and no lock file.
QString unusedDisplay() {
  // Starts at 99 and steps up past any number that has an X socket in /tmp/.X11-unix or a
  // /tmp/.X<n>-lock file; if X99 exists and X100 has neither, the result is ":100".
  int number = 99;
  while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)) ||
         QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
    ++number;
  return QStringLiteral(":%1").arg(number);
}

// Removes DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM and XDG_RUNTIME_DIR from the inherited
// environment, so a window verb finds no window system unless a display is passed; only then is
// DISPLAY set, to that value.
Outcome runHost(const QStringList& arguments, const QByteArray& input = {}, const QString& display = {}) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
    environment.remove(QString::fromLatin1(name));
  if (!display.isEmpty()) environment.insert(QStringLiteral("DISPLAY"), display);
  return norda::test::runProgram(QStringLiteral(NORDA_HOST_PROGRAM), arguments, input, environment);
}

class CommandLine : public ::testing::Test {
 protected:
  // One demo database for every case, with a table of dated rows to print (key lists
  // would not do: each connection has its own).
  static void SetUpTestSuite() {
    // The folder lives for the whole suite and is deleted in TearDownTestSuite; db() dereferences
    // it, so db() is only usable between the two.
    directory = new QTemporaryDir;
    const Outcome init = runHost({QStringLiteral("init"), QStringLiteral("--db"), db(), QStringLiteral("--size"),
                                  QStringLiteral("1"), QStringLiteral("--today"), QStringLiteral("15/03/2024")});
    // The demo data must exist before the extra table is added beside it.
    ASSERT_EQ(init.exitCode, 0) << init.err.toStdString();
    // The fractional part of a day count is the time of day: 14.5 hours / 24 = 0.6041666667, so
    // 45366.6041666667 is 14:30, and 45367, with no fraction, is midnight of the next day.
    sqlite3* connection = nullptr;
    // Opens the norda.db file that init wrote inside the folder directly through SQLite, outside
    // norda-host, to add a table the demo data lacks.
    sqlite3_open(QString(db() + QStringLiteral("/norda.db")).toUtf8().constData(), &connection);
    // 15/03/2024 14:30 and 16/03/2024, as day counts from 30/12/1899.
    ASSERT_EQ(sqlite3_exec(connection,
                           "CREATE TABLE LISTA (CHAVE NUMERIC, NUMERO NUMERIC, DATA DATE, CARACTER TEXT);"
                           "INSERT INTO LISTA (CHAVE, NUMERO, DATA) VALUES (9, 1, 45366.6041666667), "
                           "(9, 2, 45367)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(connection);
  }
  static void TearDownTestSuite() { delete directory; }
  static QString db() { return directory->path(); }

  static QTemporaryDir* directory;
};

QTemporaryDir* CommandLine::directory = nullptr;

// One row of the table-driven tests below: the arguments and standard input given, and the exit
// status and output expected.
struct Case {
  const char* name;
  QStringList arguments;  // "DB" stands for the demo database's folder
  QByteArray input;
  int exitCode;
  // In HelpArgumentsAndMessages an empty value accepts any output; QueryAndTranslate compares
  // standard output whole.
  QString out;  // what standard output starts with
  QString err;  // standard error: whole in QueryAndTranslate, its start in the other
};

}  // namespace

TEST_F(CommandLine, HelpArgumentsAndMessages) {
  // The tail shared by both verbs' message when neither display variable is set; each case puts
  // "norda-host VERB: " before it.
  const QString noDisplay = QStringLiteral(
      "sem tela: DISPLAY não definido e WAYLAND_DISPLAY não definido; execute sob xvfb-run ou defina uma\n");
  // Help and version exit 0 with their text on standard output; each argument error case exits 2
  // with its message on standard error and nothing required on standard output, and a missing verb
  // prints the usage, whose first line is the demo verb's.
  const Case cases[] = {
      {"version", {"--version"}, {}, 0, "norda-host 0.1.0", ""},
      {"help", {"--help"}, {}, 0, "norda-host faz o papel da aplicação host", ""},
      {"help of a verb", {"query", "--help"}, {}, 0, "uso:   norda-host query (--db DIR | --server ADDRESS)", ""},
      {"help of a window verb", {"run", "--help"}, {}, 0, "uso:   norda-host run (--db DIR | --server URL)", ""},
      {"no verb", {}, {}, 2, "", "uso:   norda-host demo"},
      {"unknown verb", {"serve"}, {}, 2, "", "norda-host serve: verbo desconhecido: serve\n"},
      {"window verb without --db", {"run"}, {}, 2, "", "norda-host run: informe --db ou --server, um só\n"},
      {"window verb, bad option",
       {"run", "--db", "DB", "--language", "4"},
       {},
       2,
       "",
       "norda-host run: --language deve ser um número inteiro de 1 a 3\n"},
      {"no display", {"run", "--db", "DB"}, {}, 2, "", "norda-host run: " + noDisplay},
      {"no display for demo", {"demo", "--db", "DB"}, {}, 2, "", "norda-host demo: " + noDisplay},
      {"size out of range",
       {"demo", "--size", "0"},
       {},
       2,
       "",
       "norda-host demo: --size deve ser um número inteiro de 1 a 1000\n"},
      {"size not a number",
       {"init", "--db", "DB", "--size", "ten"},
       {},
       2,
       "",
       "norda-host init: --size deve ser um número inteiro de 1 a 1000\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QStringList arguments = c.arguments;
    // Only an argument that is exactly "DB" becomes the temporary folder's path; values that
    // merely contain those letters stay as written.
    arguments.replaceInStrings(QRegularExpression(QStringLiteral("^DB$")), db());
    const Outcome run = runHost(arguments, c.input);
    EXPECT_EQ(run.exitCode, c.exitCode);
    // Compares only as many characters as the expected start has, so an expected "" passes
    // whatever the program printed.
    EXPECT_EQ(run.out.left(c.out.size()), c.out);
    // The message comes first: nothing the window system says precedes it.
    if (c.err.isEmpty())
      EXPECT_EQ(run.err.toStdString(), "");
    else
      EXPECT_EQ(run.err.left(c.err.size()), c.err);
  }
}

// print DOCUMENT --help tells that document alone; print --help names them all.
TEST_F(CommandLine, EachPrintDocumentHasItsOwnHelp) {
  const QStringList documents{QStringLiteral("sheet"), QStringLiteral("summary"), QStringLiteral("manifest"),
                              QStringLiteral("mirror")};
  for (const QString& document : documents) {
    SCOPED_TRACE(document.toStdString());
    const Outcome run = runHost({QStringLiteral("print"), document, QStringLiteral("--help")});
    EXPECT_EQ(run.exitCode, 0);
    // The usage line must come first and name this document in place of the generic verb.
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("uso:   norda-host print %1 (--db DIR | --server URL)").arg(document)))
        << run.out.toStdString();
    for (const QString& other : documents)
      if (other != document) {
        // The space after the name requires a usage-like "print NAME " phrase, so the help of one
        // document may still name another in passing.
        EXPECT_FALSE(run.out.contains(QStringLiteral("print %1 ").arg(other))) << other.toStdString();
      }
  }
  // The general print help is only checked to contain each name somewhere in its standard output.
  const Outcome all = runHost({QStringLiteral("print"), QStringLiteral("--help")});
  for (const QString& document : documents) EXPECT_TRUE(all.out.contains(document)) << document.toStdString();
}

// A display that is set but has no server behind it is no display either: one line,
// exit status 2, and no abort by the window system.
TEST_F(CommandLine, AnUnreachableDisplayIsNoDisplay) {
  // Chosen once; both verbs are pointed at the same display that nothing answers.
  const QString display = unusedDisplay();
  for (const char* verb : {"run", "demo"}) {
    const Outcome run = runHost({verb, QStringLiteral("--db"), db()}, {}, display);
    EXPECT_EQ(run.exitCode, 2) << verb;
    // Whole-string equality also proves the toolkit wrote nothing of its own, such as an abort
    // message, before or after this line.
    EXPECT_EQ(run.err, QStringLiteral("norda-host %1: sem tela: a tela X %2 (DISPLAY) não responde e "
                                      "WAYLAND_DISPLAY não definido; execute sob xvfb-run ou defina uma\n")
                           .arg(QLatin1String(verb), display));
  }
}

// Each case sends its statement on standard input; with a database the result is a header line of
// column names followed by tab-separated rows, and translate prints the rewritten statement.
TEST_F(CommandLine, QueryAndTranslate) {
  // Worked values: v=3,5 and v=3.5 both give 3.5 * 2 = 7; d=16/03/2024 matches only row 2, since
  // row 1 is at 14:30; --param b is reported as B, in upper case; a tab and a line feed in a value
  // or a name come out as \t and \n, keeping one row per line; the NUL cases pass 22 as the
  // length, as a byte array made from the C string alone would stop at the NUL and never hold it.
  const Case cases[] = {
      {"final semicolon", {"query", "--db", "DB"}, "SELECT 1 X FROM DUAL;\n", 0, "X\n1\n", ""},
      {"block ended by a slash line",
       {"query", "--db", "DB"},
       "BEGIN\n  NORDA.PKG_NORDA.SET_EMPRESA(1);\nEND;\n/\n",
       0,
       "",
       ""},
      {"decimal comma", {"query", "--db", "DB", "--param", "v=3,5"}, "SELECT :v * 2 X FROM DUAL", 0, "X\n7\n", ""},
      {"decimal point", {"query", "--db", "DB", "--param", "v=3.5"}, "SELECT :v * 2 X FROM DUAL", 0, "X\n7\n", ""},
      {"date parameter",
       {"query", "--db", "DB", "--param", "d=16/03/2024"},
       "SELECT NUMERO FROM NORDA.LISTA WHERE CHAVE = 9 AND DATA = :d",
       0,
       "NUMERO\n2\n",
       ""},
      {"impossible date",
       {"query", "--db", "DB", "--param", "d=32/13/2026"},
       "SELECT :d X FROM DUAL",
       2,
       "",
       "norda-host query: --param d deve ser uma data dd/mm/aaaa [hh:mm[:ss]], não 32/13/2026\n"},
      {"unused parameter",
       {"query", "--db", "DB", "--param", "a=1", "--param", "b=2"},
       "SELECT :a X FROM DUAL",
       2,
       "",
       "norda-host query: --param B não é usado pela instrução\n"},
      {"dates and date-times",
       {"query", "--db", "DB"},
       "SELECT NUMERO, DATA FROM NORDA.LISTA WHERE CHAVE = 9 ORDER BY NUMERO",
       0,
       "NUMERO\tDATA\n1\t15/03/2024 14:30:00\n2\t16/03/2024\n",
       ""},
      {"tabs and line breaks escaped",
       {"query", "--db", "DB"},
       "SELECT 'a' || CHR(9) || 'b' || CHR(10) \"T\tH\" FROM DUAL",
       0,
       "T\\tH\na\\tb\\n\n",
       ""},
      {"column names as Oracle gives them",
       {"query", "--db", "DB"},
       "SELECT numero n, 1 + 2, COUNT( * ), 'a' \"Texto\", c.data FROM NORDA.LISTA c WHERE chave = 9"
       " GROUP BY numero, c.data ORDER BY n",
       0,
       "N\t1+2\tCOUNT(*)\tTexto\tDATA\n1\t3\t1\ta\t15/03/2024 14:30:00\n2\t3\t1\ta\t16/03/2024\n",
       ""},
      {"dates of expressions and of date parameters",
       {"query", "--db", "DB", "--param", "d=16/03/2024 14:30", "--param", "n=2"},
       "SELECT :d, TO_DATE('15/03/2024', 'DD/MM/YYYY') + 0.5 meio_dia, TRUNC(SYSDATE) - TRUNC(SYSDATE - 1) dias, :n"
       " FROM DUAL",
       0,
       ":D\tMEIO_DIA\tDIAS\t:N\n16/03/2024 14:30:00\t15/03/2024 12:00:00\t1\t2\n",
       ""},
      {"dates of aggregates and of arithmetic on date columns",
       {"query", "--db", "DB"},
       "SELECT MIN(DATA), MAX(DATA) + 1 seguinte, MAX(TRUNC(DATA)) - MIN(TRUNC(DATA)) dias FROM NORDA.LISTA"
       " WHERE CHAVE = 9",
       0,
       "MIN(DATA)\tSEGUINTE\tDIAS\n15/03/2024 14:30:00\t17/03/2024\t1\n",
       ""},
      {"names beside a star",
       {"query", "--db", "DB"},
       "SELECT numero + 1 seguinte, c.*, 'x' FROM NORDA.LISTA c WHERE chave = 9 AND numero = 2",
       0,
       "SEGUINTE\tCHAVE\tNUMERO\tDATA\tCARACTER\t'X'\n3\t9\t2\t16/03/2024\t\tx\n",
       ""},
      {"missing parameter",
       {"query", "--db", "DB"},
       "SELECT :a X FROM DUAL",
       2,
       "",
       "norda-host query: informe --param a=valor: a instrução usa :a\n"},
      {"parameter without a value",
       {"query", "--db", "DB", "--param", "a"},
       "SELECT :a X FROM DUAL",
       2,
       "",
       "norda-host query: --param deve ser nome=valor, não a\n"},
      {"procedure call", {"query", "--db", "DB"}, "BEGIN NORDA.PKG_NORDA.SET_EMPRESA(1); END;", 0, "", ""},
      {"NUL in a literal",
       {"translate"},
       QByteArray("SELECT 'a\0b' FROM DUAL", 22),
       2,
       "",
       "norda-host translate: a instrução contém um caractere NUL\n"},
      {"NUL in a query",
       {"query", "--db", "DB"},
       QByteArray("SELECT 'a\0b' FROM DUAL", 22),
       2,
       "",
       "norda-host query: a instrução contém um caractere NUL\n"},
      {"no statement", {"translate"}, " ;\n", 2, "", "norda-host translate: nenhuma instrução na entrada padrão\n"},
      {"translation for PostgreSQL",
       {"translate", "--target", "postgresql"},
       "SELECT NVL(a, :p) || 'x' FROM NORDA.T WHERE ROWNUM <= 2",
       0,
       "SELECT nullif(concat(coalesce(a, $1), 'x'), '') FROM NORDA.T LIMIT 2\n",
       ""},
      {"unknown target",
       {"translate", "--target", "oracle"},
       "SELECT 1 FROM DUAL",
       2,
       "",
       "norda-host translate: destino desconhecido \"oracle\": use sqlite ou postgresql\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QStringList arguments = c.arguments;
    arguments.replaceInStrings(QRegularExpression(QStringLiteral("^DB$")), db());
    const Outcome run = runHost(arguments, c.input);
    // On a status mismatch the failure also shows standard error, where the program's message is.
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
    // Output and errors are compared whole, not by their start, and as std::string so a mismatch
    // prints both texts.
    EXPECT_EQ(run.out.toStdString(), c.out.toStdString());
    EXPECT_EQ(run.err.toStdString(), c.err.toStdString());
  }
}

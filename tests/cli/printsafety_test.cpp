// The print verbs as a careful user needs them: a document either replaces its file
// whole or the file stays as it was (a full disk is an error, not a short PDF); a
// printer port, a FIFO or a link is written through in every verb; a user prints only
// loads and invoices of the companies and regions he may see; a print needs no display
// whatever QT_QPA_PLATFORM says; and the smaller faults of input and output end with
// one line and exit status 2.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

struct Outcome {
  int status;
  QString errors;
};

struct Environment {
  QStringList set;         // NAME=value
  QStringList unset;       // names
  QString standardOutput;  // a file for the standard output, else none
};

Outcome norda(const QStringList& arguments, const Environment& environment = {}, const QByteArray& input = {}) {
  QProcess process;
  QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
  for (const QString& name : environment.unset) variables.remove(name);
  for (const QString& pair : environment.set)
    variables.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
  process.setProcessEnvironment(variables);
  if (!environment.standardOutput.isEmpty()) process.setStandardOutputFile(environment.standardOutput);
  process.start(QStringLiteral(NORDA_HOST_PROGRAM), arguments);
  process.write(input);
  process.closeWriteChannel();
  EXPECT_TRUE(process.waitForFinished(120000));
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          QString::fromUtf8(process.readAllStandardError())};
}

QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

mode_t kindOf(const QString& path) {
  struct stat st {};
  EXPECT_EQ(lstat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
  return st.st_mode & S_IFMT;
}

class PrintSafety : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    database = new QTemporaryDir;
    ASSERT_EQ(norda({QStringLiteral("init"), QStringLiteral("--db"), db(), QStringLiteral("--size"),
                     QStringLiteral("10"), QStringLiteral("--today"), QStringLiteral("15/03/2024")})
                  .status,
              0);
  }
  static void TearDownTestSuite() { delete database; }
  static QString db() { return database->filePath(QStringLiteral("db")); }

  // Each verb with a document of a few pages: three loads of company 1 of today,
  // twenty invoices of every company.
  static QList<QStringList> everyVerb(const QString& target) {
    QStringList invoices;
    for (int n = 1; n <= 20; ++n) invoices << QString::number(n);
    const QStringList base{QStringLiteral("print")};
    return {
        base + QStringList{"sheet", "--db", db(), "--loads", "49,50,51", "--pdf", target},
        base + QStringList{"summary", "--db", db(), "--loads", "49,50,51", "--pdf", target},
        base + QStringList{"manifest", "--db", db(), "--loads", "49,50,51", "--escp", target},
        base + QStringList{"mirror", "--db", db(), "--layout", "colmeda", "--invoices", invoices.join(','), "--escp",
                           target},
    };
  }

  static QTemporaryDir* database;
};

QTemporaryDir* PrintSafety::database = nullptr;

}  // namespace

// A file system of 16 KiB (tmpfs, mounted when the test may) is too small for every
// one of these documents: each run fails naming the file, and the file is as it was.
TEST_F(PrintSafety, AFullDiskLeavesTheFileAsItWas) {
  QTemporaryDir mountPoint;
  QProcess mount;
  mount.start(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                        QStringLiteral("size=16k"), QStringLiteral("tmpfs"), mountPoint.path()});
  if (!mount.waitForFinished(30000) || mount.exitStatus() != QProcess::NormalExit || mount.exitCode() != 0)
    GTEST_SKIP() << "no small file system can be mounted here; the write failures are injected in test_files";
  const QString target = mountPoint.filePath(QStringLiteral("document"));
  for (const QStringList& arguments : everyVerb(target)) {
    SCOPED_TRACE(arguments.mid(0, 2).join(' ').toStdString());
    writeFile(target, "previous");
    const Outcome run = norda(arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.errors.contains(target)) << run.errors.toStdString();
    EXPECT_EQ(run.errors.count(QLatin1Char('\n')), 1) << run.errors.toStdString();
    EXPECT_EQ(readAll(target), "previous");
    EXPECT_EQ(QDir(mountPoint.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("document")});
  }
  QProcess::execute(QStringLiteral("umount"), {mountPoint.path()});
}

// A link keeps pointing at its file, which gets the document; a device node (a copy of
// /dev/null, which only root may make) stays a device in every verb.
TEST_F(PrintSafety, LinksAndDevicesAreWrittenThrough) {
  QTemporaryDir folder;
  const QString real = folder.filePath(QStringLiteral("real"));
  const QString link = folder.filePath(QStringLiteral("link"));
  ASSERT_TRUE(QFile::link(real, link));
  for (const QStringList& arguments : everyVerb(link)) {
    SCOPED_TRACE(arguments.mid(0, 2).join(' ').toStdString());
    QFile::remove(real);
    const Outcome run = norda(arguments);
    EXPECT_EQ(run.status, 0) << run.errors.toStdString();
    EXPECT_EQ(kindOf(link), mode_t(S_IFLNK));
    EXPECT_GT(readAll(real).size(), 1000);
  }
  if (geteuid() != 0) GTEST_SKIP() << "making a device node needs root";
  const QString device = folder.filePath(QStringLiteral("port"));
  ASSERT_EQ(mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
  for (const QStringList& arguments : everyVerb(device)) {
    SCOPED_TRACE(arguments.mid(0, 2).join(' ').toStdString());
    const Outcome run = norda(arguments);
    EXPECT_EQ(run.status, 0) << run.errors.toStdString();
    EXPECT_EQ(kindOf(device), mode_t(S_IFCHR));
  }
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot).size(),
            3);
}

// VENDEDOR may print companies 1 and 2 in his regions only, ESTAGIARIO no load; the
// loads and invoices are checked themselves, whichever company the request names.
TEST_F(PrintSafety, AUserPrintsOnlyWhatHeMaySee) {
  QTemporaryDir folder;
  const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
  const struct {
    const char* login;
    QStringList arguments;
    const char* message;
  } cases[] = {
      {"VENDEDOR", {"sheet", "--loads", "55"}, "A empresa 3 não está entre as empresas do usuário."},
      {"VENDEDOR", {"sheet", "--loads", "49,55"}, "O romaneio 55 não está entre os romaneios da empresa 1 do usuário."},
      {"NORDA",
       {"sheet", "--company", "2", "--loads", "49"},
       "O romaneio 49 não está entre os romaneios da empresa 2 do usuário."},
      {"VENDEDOR",
       {"summary", "--loads", "54,58"},  // a region he does not see
       "O romaneio 54 não está entre os romaneios da empresa 2 do usuário."},
      {"ESTAGIARIO",
       {"manifest", "--loads", "49"},
       "O romaneio 49 não está entre os romaneios da empresa 1 do usuário."},
      {"VENDEDOR",
       {"mirror", "--layout", "colmeda", "--invoices", "4,1"},
       "a nota fiscal 1 é da empresa 3, que VENDEDOR não pode imprimir"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const QString option =
        c.arguments.first() == QLatin1String("sheet") || c.arguments.first() == QLatin1String("summary")
            ? QStringLiteral("--pdf")
            : QStringLiteral("--text");
    const Outcome run = norda(QStringList{"print"} + c.arguments + QStringList{"--db", db(), option, pdf},
                              {{QStringLiteral("NORDA_LOGIN=") + QString::fromLatin1(c.login)}, {}, {}});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.errors, QStringLiteral("norda-host print: %1\n").arg(QString::fromUtf8(c.message)));
    EXPECT_FALSE(QFile::exists(pdf));
  }
}

// An inherited platform without a display, or a misspelt one, would end the program.
TEST_F(PrintSafety, APrintNeedsNoDisplay) {
  QTemporaryDir folder;
  for (const char* platform : {"xcb", "nonsense"}) {
    SCOPED_TRACE(platform);
    const QString text = folder.filePath(QStringLiteral("manifest.txt"));
    const Outcome run = norda({"print", "manifest", "--db", db(), "--loads", "49", "--text", text},
                              {{QStringLiteral("QT_QPA_PLATFORM=") + QLatin1String(platform)},
                               {QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY")},
                               {}});
    EXPECT_EQ(run.status, 0) << run.errors.toStdString();
    EXPECT_TRUE(QFile::exists(text));
  }
}

TEST_F(PrintSafety, SmallFaultsEndWithOneLine) {
  QTemporaryDir folder;
  const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
  const struct {
    QStringList arguments;
    Environment environment;
    const char* message;
  } cases[] = {
      {{"query", "--db", db()},
       {{}, {}, QStringLiteral("/dev/full")},
       "norda-host query: não foi possível gravar a saída padrão: "},
      {{"print", "sheet", "--db", db(), "--loads", "1234567", "--pdf", pdf},
       {},
       "norda-host print: romaneio inexistente: 1234567"},
      {{"print", "mirror", "--db", db(), "--layout", "colmeda", "--invoices", "7654321", "--text", pdf},
       {},
       "norda-host print: nota fiscal inexistente: 7654321"},
      {{"print", "sheet", "--db", db(), "--loads", "49", "--pdf", pdf, "--pdf", pdf + "2"},
       {},
       "norda-host print: --pdf deve ser informado uma só vez"},
      {{"print", "sheet", "--db", db(), "--loads", "49", "--loads", "50", "--pdf", pdf},
       {},
       "norda-host print: --loads deve ser informado uma só vez"},
      {{"print", "sheet", "--db", db(), "--loads", "49", "--preferencias", "--preferencias", "--pdf", pdf},
       {},
       "norda-host print: --preferencias deve ser informado uma só vez"},
      {{"print", "sheet", "--db", db(), "--loads", "49", "--from", "16/03/2024", "--to", "15/03/2024", "--pdf", pdf},
       {},
       "norda-host print: --from não pode ser posterior a --to"},
      {{"print", "sheet", "--db", db(), "--loads", "49", "--pdf", pdf},
       {{"NORDA_SERVER_CLOCK_OFFSET=1e308"}, {}, {}},
       "norda-host print: NORDA_SERVER_CLOCK_OFFSET (clock_offset_days) deve ser um número de -36500 a 36500, não "
       "'1e308'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const Outcome run = norda(c.arguments, c.environment, "SELECT 1 FROM DUAL;\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.errors.startsWith(QString::fromUtf8(c.message))) << run.errors.toStdString();
    EXPECT_EQ(run.errors.count(QLatin1Char('\n')), 1) << run.errors.toStdString();
    EXPECT_FALSE(QFile::exists(pdf));
  }

  // The longest legal file name is written, with no line about a painter.
  const QString longName = folder.filePath(QString(251, QLatin1Char('a')) + QStringLiteral(".pdf"));
  const Outcome run = norda({"print", "sheet", "--db", db(), "--loads", "49", "--pdf", longName});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errors, QString());
  EXPECT_TRUE(readAll(longName).startsWith("%PDF"));
}

// The host's settings: numbers must be finite, and the settings file, which may hold
// the role password, must be a regular file private to the user.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>

#include "host/hostsession.h"

namespace norda::host {
namespace {

// Points the user's configuration folder at a fresh directory for one test.
class HostSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousConfig_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_.path()));
    ASSERT_TRUE(QDir().mkpath(config_.filePath("Norda")));
  }
  void TearDown() override {
    qputenv("XDG_CONFIG_HOME", previousConfig_);
    for (const char* variable : {"NORDA_SERVER_CLOCK_OFFSET", "NORDA_BUSY_TIMEOUT"}) qunsetenv(variable);
  }
  QString settingsFile() const { return config_.filePath("Norda/norda-host.ini"); }
  void writeSettings(const QByteArray& text, mode_t mode) {
    QFile file(settingsFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    file.close();
    ::chmod(QFile::encodeName(settingsFile()).constData(), mode);
  }
  static std::string failure() {
    try {
      HostSettings::fromEnvironment();
    } catch (const std::runtime_error& error) {
      return error.what();
    }
    return "accepted";
  }

  QTemporaryDir config_;
  QByteArray previousConfig_;
};

TEST_F(HostSettingsTest, NumbersMustBeFinite) {
  const struct {
    const char* variable;
    const char* value;
    bool accepted;
  } cases[] = {
      {"NORDA_SERVER_CLOCK_OFFSET", "nan", false},  {"NORDA_SERVER_CLOCK_OFFSET", "inf", false},
      {"NORDA_SERVER_CLOCK_OFFSET", "-inf", false}, {"NORDA_SERVER_CLOCK_OFFSET", "1e400", false},
      {"NORDA_SERVER_CLOCK_OFFSET", "two", false},  {"NORDA_SERVER_CLOCK_OFFSET", "-0.5", true},
      {"NORDA_BUSY_TIMEOUT", "nan", false},         {"NORDA_BUSY_TIMEOUT", "-1", false},
      {"NORDA_BUSY_TIMEOUT", "0.25", true},
  };
  for (const auto& c : cases) {
    qputenv(c.variable, c.value);
    const std::string error = failure();
    if (c.accepted) {
      EXPECT_EQ(error, "accepted") << c.variable << "=" << c.value;
    } else {
      EXPECT_NE(error.find(c.variable), std::string::npos) << c.variable << "=" << c.value << ": " << error;
    }
    qunsetenv(c.variable);
  }
  qputenv("NORDA_SERVER_CLOCK_OFFSET", "-0.5");
  EXPECT_DOUBLE_EQ(HostSettings::fromEnvironment().clockOffsetDays, -0.5);
}

TEST_F(HostSettingsTest, TheFileMustBePrivateToTheUser) {
  writeSettings("role_password=segredo\nclock_offset_days=2\n", 0644);
  EXPECT_NE(failure().find("pode ser lido ou gravado por outros"), std::string::npos) << failure();
  struct stat status {};
  ::stat(QFile::encodeName(settingsFile()).constData(), &status);
  EXPECT_EQ(status.st_mode & 0777, 0644u) << "the file was left as it was";

  ::chmod(QFile::encodeName(settingsFile()).constData(), 0600);
  const HostSettings settings = HostSettings::fromEnvironment();
  EXPECT_EQ(settings.rolePassword, QStringLiteral("segredo"));
  EXPECT_DOUBLE_EQ(settings.clockOffsetDays, 2);

  QFile::remove(settingsFile());
  ASSERT_EQ(::mkfifo(QFile::encodeName(settingsFile()).constData(), 0600), 0);
  EXPECT_NE(failure().find("não é um arquivo comum"), std::string::npos) << failure();
}

}  // namespace
}  // namespace norda::host

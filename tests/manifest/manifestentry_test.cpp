// ex_rel_expedicao's own steps: the clock comparison against the host's server clock
// (whole seconds, offset by the host's setting) at exactly 3 hours and one second
// beyond in both directions, and to the millisecond; the modal window freed after, the
// modeless windows living until unload, and a failing server clock reaching the caller.
#include "module/exports/manifestentry.h"

#include <sqlite3.h>

#include <QThread>
#include <cmath>

#include "manifest/manifestfixture.h"
#include "module/exports/lifecycle.h"
#include "module/manifest/relexpedicao.h"

using namespace norda;
using namespace norda::module;

namespace {

constexpr double kSecond = 1.0 / 86400;
const QString kClockWarning = QStringLiteral("Data/hora do servidor é muito diferente do computador local.");

// Starts a call between 0.2 and 0.5 s into a second of the local clock, so that the
// whole-second server reading and the call's own duration cannot carry a difference
// of 3 h + 1 s across the limit.
void waitForMidSecond() {
  for (;;) {
    const double fraction = std::fmod(db::now() * 86400, 1.0);
    if (fraction >= 0.2 && fraction < 0.5) return;
    QThread::msleep(20);
  }
}

class ManifestEntry : public norda::test::ModuleOverDemo {};

}  // namespace

TEST_F(ManifestEntry, ModalWindowOpensWithinThreeHoursAndIsFreedAfter) {
  for (const double offset : {0.0, 0.125, -0.125}) {
    SCOPED_TRACE(offset);
    session().settings.clockOffsetDays = offset;
    QPointer<TF_Rel_Expedicao> shown;
    dialogs.onModal = [&](QDialog& window) {
      shown = qobject_cast<TF_Rel_Expedicao*>(&window);
      EXPECT_EQ(shown.data(), F_Rel_Expedicao.data());
      return int(QDialog::Accepted);
    };
    const int before = dialogs.modalWindows.size();
    waitForMidSecond();
    AbreRomaneioParaCarregamento(true);
    EXPECT_EQ(dialogs.modalWindows.size(), before + 1);
    EXPECT_EQ(dialogs.modalWindows.constLast(), QStringLiteral("F_Rel_Expedicao"));
    EXPECT_TRUE(shown.isNull());  // freed before the call returned
    EXPECT_TRUE(F_Rel_Expedicao.isNull());
  }
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ManifestEntry, ModalCallWarnsWhenTheClocksDifferByMore) {
  for (const double offset : {0.125 + kSecond, -0.125 - kSecond, 2.0}) {
    SCOPED_TRACE(offset);
    session().settings.clockOffsetDays = offset;
    dialogs.messages.clear();
    waitForMidSecond();
    AbreRomaneioParaCarregamento(true);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].kind, ui::MessageKind::Warning);
    EXPECT_EQ(dialogs.messages[0].text, kClockWarning);
    EXPECT_TRUE(F_Rel_Expedicao.isNull());
  }
  EXPECT_TRUE(dialogs.modalWindows.isEmpty());
}

// The comparison to the millisecond: the server's whole-second reading may stand for
// any time up to a second later, so only a difference that is certainly more than 3
// hours counts.
TEST(ClockComparison, OnlyCertainlyMoreThanThreeHoursApart) {
  constexpr double kLocal = 45366.5;
  constexpr double kMs = 1.0 / 86400000;
  const struct {
    double server;
    bool apart;
  } cases[] = {
      {kLocal + 0.125, false},
      {kLocal + 0.125 + kMs, true},
      {kLocal - 0.125 - kSecond + kMs, false},
      {kLocal - 0.125 - kSecond, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RelogiosMuitoDiferentes(c.server, kLocal, kLocal), c.apart) << (c.server - kLocal) * 86400000 << " ms";
}

// Independent of the clocks, each call opens a further window and returns at once.
TEST_F(ManifestEntry, ModelessWindowsOpenWhateverTheClocksAndLiveUntilUnload) {
  session().settings.clockOffsetDays = -3;
  AbreRomaneioParaCarregamento(false);
  const QPointer<TF_Rel_Expedicao> first = F_Rel_Expedicao;
  AbreRomaneioParaCarregamento(false);
  const QPointer<TF_Rel_Expedicao> second = F_Rel_Expedicao;
  ASSERT_FALSE(first.isNull());
  ASSERT_FALSE(second.isNull());
  EXPECT_NE(first.data(), second.data());
  EXPECT_TRUE(first->isVisible());
  EXPECT_TRUE(second->isVisible());
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_TRUE(dialogs.modalWindows.isEmpty());
  EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();

  releaseModule();
  EXPECT_TRUE(first.isNull());
  EXPECT_TRUE(second.isNull());
}

TEST_F(ManifestEntry, ServerClockFailureReachesTheCallerAndShowsNoWindow) {
  sqlite3_create_function(
      handle(), "ora_sysdate", 0, SQLITE_UTF8, nullptr,
      [](sqlite3_context* context, int, sqlite3_value**) { sqlite3_result_error(context, "relógio indisponível", -1); },
      nullptr, nullptr);
  EXPECT_THROW(AbreRomaneioParaCarregamento(true), std::exception);
  ASSERT_FALSE(F_Rel_Expedicao.isNull());  // left to the application object
  EXPECT_FALSE(F_Rel_Expedicao->isVisible());
  EXPECT_TRUE(dialogs.modalWindows.isEmpty());
  EXPECT_TRUE(dialogs.messages.empty());
}

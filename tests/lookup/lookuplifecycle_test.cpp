// The module's load creates the four lookup dialogs, hidden, reachable by their names
// through their interfaces as a host reaches them; the unload frees them.
#include <QPointer>

#include "lookup/lookupfixture.h"
#include "module/exports/lifecycle.h"
#include "module/lookup/pesquisaglobal.h"
#include "module/lookup/pesquisaglobal2.h"
#include "module/lookup/pesquisaglobal5.h"
#include "module/lookup/pesquisaglobal5report.h"

using namespace norda::module;

using LookupLifecycle = norda::test::LookupTest;

// The globals are copied into QPointers before release; a QPointer turns null when its widget is
// deleted, which is how the end of the test sees them freed.
TEST_F(LookupLifecycle, LoadCreatesTheDialogsAndUnloadFreesThem) {
  const QList<QPointer<QWidget>> dialogs{F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5,
                                         F_PesquisaGlobal5Report};
  const QStringList names{"F_PesquisaGlobal", "F_PesquisaGlobal2", "F_PesquisaGlobal5", "F_PesquisaGlobal5Report"};
  for (int i = 0; i < dialogs.size(); ++i) {
    ASSERT_FALSE(dialogs[i].isNull()) << i;
    EXPECT_EQ(dialogs[i]->objectName(), names[i]);
    EXPECT_FALSE(dialogs[i]->isVisible());
    // Every dialog is expected to start with the same title, ending in a space.
    EXPECT_EQ(dialogs[i]->windowTitle(), QStringLiteral("Pesquisa "));
  }
  EXPECT_EQ(findLookupDialog<IPesquisaGlobal>(names[0]), static_cast<IPesquisaGlobal*>(F_PesquisaGlobal));
  EXPECT_EQ(findLookupDialog<IPesquisaGlobal2>(names[1]), static_cast<IPesquisaGlobal2*>(F_PesquisaGlobal2));
  EXPECT_EQ(findLookupDialog<IPesquisaGlobal5>(names[2]), static_cast<IPesquisaGlobal5*>(F_PesquisaGlobal5));
  EXPECT_EQ(findLookupDialog<IPesquisaGlobal5Report>(names[3]),
            static_cast<IPesquisaGlobal5Report*>(F_PesquisaGlobal5Report));
  // Asking a dialog for an interface it does not implement is expected to give nullptr rather than
  // a wrong cast.
  EXPECT_EQ(findLookupDialog<IPesquisaGlobal2>(names[0]), nullptr);  // another dialog's interface

  // After release the globals are null, every tracked widget is gone, and a lookup by name finds
  // nothing.
  releaseModule();
  EXPECT_EQ(F_PesquisaGlobal, nullptr);
  EXPECT_EQ(F_PesquisaGlobal5Report, nullptr);
  for (const QPointer<QWidget>& dialog : dialogs) EXPECT_TRUE(dialog.isNull());
  EXPECT_EQ(findLookupDialog<IPesquisaGlobal>(names[0]), nullptr);
}

// The module loaded and bound to a small host database with one table of people whose
// names hold what a search word must find literally: a quote, a percent sign, an
// underscore and "' OR 1=1 --". The dialogs seam is scripted and the exceptions of the
// module's windows are recorded.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QStringList>

class QAbstractItemView;

#include "support/hostfixture.h"
#include "support/scripteddialogs.h"

namespace norda::test {

class LookupTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  HostFixture host;
  ScriptedDialogs dialogs;
  QStringList errors;  // what reached the module's exception handler
};

// The texts of one column of a grid's rows, top to bottom.
QStringList columnTexts(const QAbstractItemModel& model, int column);

// A double click on a cell as the mouse makes it: a click, then the second press.
void doubleClick(QAbstractItemView& grid, int row, int column);

// The lines of a statement that start with the text.
QStringList linesStartingWith(const QStringList& statement, const QString& start);

}  // namespace norda::test

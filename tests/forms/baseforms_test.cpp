// The base windows: Enter and Esc handling, the guard of the preview and print
// buttons, the print dialog, and a picture of each window.
#include "forms/formtesting.h"
#include "module/forms/globalform5.h"
#include "module/forms/printform.h"
#include "module/forms/singleform5.h"
#include "platform/db/dberror.h"
#include "platform/ui/silentabort.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace norda;
using namespace norda::module;

namespace {

// A report selection window as the manifest builds it: one handler for both buttons,
// telling them apart by the sender.
class ReportWindow : public TF_Print_Form {
 public:
  using TF_Print_Form::TF_Print_Form;
  void B_VisualizaClick(QObject* sender) override { B_ImprimeClick(sender); }
  void B_ImprimeClick(QObject* sender) override {
    senders.push_back(sender);
    if (action) action();
  }
  std::vector<QObject*> senders;
  std::function<void()> action;
};

// The controls a window's content may hold, in tab order.
struct Content {
  QLineEdit* edit;
  QPlainTextEdit* memo;
  QTableView* grid;
  QLineEdit* last;
};

Content addContent(QWidget& window) {
  Content content{new QLineEdit(&window), new QPlainTextEdit(&window), new QTableView(&window), new QLineEdit(&window)};
  auto* model = new QStandardItemModel(3, 3, content.grid);
  content.grid->setModel(model);
  content.grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  content.grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
  for (QWidget* w : {static_cast<QWidget*>(content.edit), static_cast<QWidget*>(content.memo),
                     static_cast<QWidget*>(content.grid), static_cast<QWidget*>(content.last)})
    window.layout()->addWidget(w);
  return content;
}

template <typename Window>
void enterMovesAndWraps(bool memoTakesEnter) {
  test::GuardedApplication guarded;
  Window window(guarded.app);
  window.setMinimumSize(500, 400);
  const Content content = addContent(window);
  test::showActive(window);

  content.edit->setFocus();
  content.edit->setText(QStringLiteral("x"));
  test::pressKey(Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), content.memo) << "Enter in a line edit moves to the next control";
  EXPECT_EQ(content.edit->text(), QStringLiteral("x"));

  content.memo->setPlainText(QStringLiteral("ab"));
  content.memo->moveCursor(QTextCursor::End);
  test::pressKey(Qt::Key_Return);
  if (memoTakesEnter) {
    EXPECT_EQ(QApplication::focusWidget(), content.memo);
    EXPECT_EQ(content.memo->toPlainText(), QStringLiteral("ab\n"));
  } else {
    EXPECT_EQ(QApplication::focusWidget(), content.grid);
    EXPECT_EQ(content.memo->toPlainText(), QStringLiteral("ab"));
  }

  // In the grid Enter steps through the columns of the current row, from the last to
  // the first, and leaves the rows the user selected alone.
  content.grid->setFocus();
  content.grid->selectionModel()->select(content.grid->model()->index(0, 0),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
  content.grid->selectionModel()->setCurrentIndex(content.grid->model()->index(2, 1),
                                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
  test::pressKey(Qt::Key_Return);
  EXPECT_EQ(content.grid->currentIndex().column(), 2);
  test::pressKey(Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(content.grid->currentIndex().column(), 0);
  EXPECT_EQ(content.grid->currentIndex().row(), 2);
  EXPECT_EQ(content.grid->selectionModel()->selectedRows().size(), 2);
  EXPECT_EQ(QApplication::focusWidget(), content.grid);
  EXPECT_TRUE(guarded.errors.isEmpty());
}

}  // namespace

TEST(SingleForm, EnterMovesTheFocusButBreaksLinesInAMemo) { enterMovesAndWraps<TF_Single_Form5>(true); }

TEST(PrintForm, EnterMovesTheFocusAlsoFromAMemo) { enterMovesAndWraps<TF_Print_Form>(false); }

TEST(SingleForm, EscClosesThroughTheCloseButton) {
  test::GuardedApplication guarded;
  TF_Single_Form5 window(guarded.app);
  int sairClicks = 0;
  QObject::connect(window.B_Sair, &QToolButton::clicked, [&] { ++sairClicks; });
  auto* edit = new QLineEdit(&window);
  window.layout()->addWidget(edit);
  test::showActive(window);
  edit->setFocus();
  test::pressKey(Qt::Key_Escape);
  EXPECT_EQ(sairClicks, 1);
  EXPECT_FALSE(window.isVisible());
}

TEST(PrintForm, MenuShortcutsActAsTheirButtons) {
  test::GuardedApplication guarded;
  ReportWindow window(guarded.app);
  test::showActive(window);
  test::pressKey(Qt::Key_L, Qt::ControlModifier);
  test::pressKey(Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(window.senders, (std::vector<QObject*>{window.B_Visualiza, window.B_Imprime}));
  test::pressKey(Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
}

TEST(PrintForm, ShowingEnablesBothButtons) {
  test::GuardedApplication guarded;
  TF_Print_Form window(guarded.app);
  window.B_Visualiza->setEnabled(false);
  window.B_Imprime->setEnabled(false);
  window.show();
  EXPECT_TRUE(window.B_Visualiza->isEnabled());
  EXPECT_TRUE(window.B_Imprime->isEnabled());
}

TEST(PrintForm, ASecondClickWhileTheActionRunsIsDropped) {
  test::GuardedApplication guarded;
  ReportWindow window(guarded.app);
  test::showActive(window);
  bool continued = false;
  window.action = [&] {
    window.action = nullptr;
    EXPECT_TRUE(window.BotaoClicado);
    // The action lets window messages through: clicks on both buttons arrive.
    QTest::mouseClick(window.B_Imprime, Qt::LeftButton);
    QTest::mouseClick(window.B_Visualiza, Qt::LeftButton);
    continued = true;
  };
  QTest::mouseClick(window.B_Imprime, Qt::LeftButton);
  EXPECT_TRUE(continued);
  EXPECT_EQ(window.senders, (std::vector<QObject*>{window.B_Imprime}));
  EXPECT_FALSE(window.BotaoClicado);
  EXPECT_TRUE(guarded.errors.isEmpty());
  EXPECT_TRUE(guarded.dialogs.messages.empty());

  QTest::mouseClick(window.B_Visualiza, Qt::LeftButton);
  EXPECT_EQ(window.senders.size(), 2u);
  EXPECT_EQ(window.senders.back(), window.B_Visualiza);
}

TEST(PrintForm, TheNextClickWorksAfterAFailedAction) {
  const struct {
    std::function<void()> failure;
    QStringList errors;
  } cases[] = {
      {[] { throw db::DatabaseError(QStringLiteral("ORA-00942: table or view does not exist")); },
       {"ORA-00942: table or view does not exist"}},
      {[] { ui::abortSilently(); }, {}},
  };
  for (const auto& c : cases) {
    test::GuardedApplication guarded;
    ReportWindow window(guarded.app);
    test::showActive(window);
    window.action = c.failure;
    QTest::mouseClick(window.B_Visualiza, Qt::LeftButton);
    EXPECT_FALSE(window.BotaoClicado);
    EXPECT_EQ(guarded.errors, c.errors);
    EXPECT_TRUE(guarded.dialogs.messages.empty());

    window.action = nullptr;
    QTest::mouseClick(window.B_Visualiza, Qt::LeftButton);
    EXPECT_EQ(window.senders.size(), 2u);
  }
}

TEST(PrintForm, AnEditInProgressCompletesBeforeTheAction) {
  test::GuardedApplication guarded;
  ReportWindow window(guarded.app);
  auto* edit = new QLineEdit(&window);
  window.layout()->addWidget(edit);
  test::showActive(window);
  edit->setFocus();
  QTest::keyClicks(edit, QStringLiteral("abc"));
  bool editFinished = false;
  QObject::connect(edit, &QLineEdit::editingFinished, [&] { editFinished = true; });
  window.action = [&] { EXPECT_TRUE(editFinished); };
  QTest::mouseClick(window.B_Imprime, Qt::LeftButton);
  EXPECT_EQ(window.senders.size(), 1u);
  EXPECT_TRUE(editFinished);
}

TEST(PrintForm, ThePrintDialogOffersAPageRange) {
  test::GuardedApplication guarded;
  TF_Print_Form window(guarded.app);
  guarded.dialogs.printAnswers = {{false}, {true, 2, 3, 4}};
  window.B_ConfiguraClick();
  window.B_ConfiguraClick();
  EXPECT_EQ(guarded.dialogs.printDialogsShown, 2);
  EXPECT_TRUE(window.PrintDialog1.pageRangeEnabled);
  QPrinter& printer = window.PrintDialog1.printer();
  EXPECT_EQ(printer.printRange(), QPrinter::PageRange);
  EXPECT_EQ(printer.fromPage(), 2);
  EXPECT_EQ(printer.toPage(), 3);
  EXPECT_EQ(printer.copyCount(), 4);
}

TEST(BaseForms, Pictures) {
  test::GuardedApplication guarded;
  TF_Global_Form5 global(guarded.app);
  TF_Single_Form5 single(guarded.app);
  TF_Print_Form print(guarded.app);
  EXPECT_EQ(global.windowTitle(), QStringLiteral("<Inserir um Título>"));
  EXPECT_EQ(print.windowTitle(), QStringLiteral("Relatorio"));
  EXPECT_EQ(print.Panel_ToolBar->height(), 37);
  EXPECT_EQ(print.B_Visualiza->toolTip(), QStringLiteral("Exibe o relatório no vídeo"));
  EXPECT_EQ(single.B_Sair->toolTip(), QStringLiteral("Fechar a tela"));
  for (QWidget* window :
       {static_cast<QWidget*>(&global), static_cast<QWidget*>(&single), static_cast<QWidget*>(&print)}) {
    window->show();
    QTest::qWait(20);
    test::savePicture(*window, window->objectName());
  }
}

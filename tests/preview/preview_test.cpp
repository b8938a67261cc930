// The module's preview window, driven with simulated keys offscreen: pages generated
// once per showing and shown as they come, closing while they are laid out, keyboard paging and the page-number field,
// the zoom list, the popup menu's shortcuts, printing through the dialogs seam, empty data, and pictures of the window
// for a person to look at.
#include "module/forms/preview.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>
#include <map>

#include "forms/formtesting.h"
#include "platform/report/previewwindow.h"
#include "platform/ui/printdialog.h"
#include "previewfixture.h"

using namespace norda;
using namespace norda::module;
using ZoomMode = report::PageViewer::ZoomMode;
using norda::test::pressKey;

namespace {

// Accepted print dialogs print to a PDF file.
class PrintToPdf : public test::ScriptedDialogs {
 public:
  QString outputFile;
  bool executePrintDialog(ui::PrintDialog& dialog, QWidget* parent) override {
    const bool accepted = ScriptedDialogs::executePrintDialog(dialog, parent);
    if (accepted) dialog.printer().setOutputFileName(outputFile);
    return accepted;
  }
};

int pdfPageCount(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  return static_cast<int>(
      QString::fromLatin1(file.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b"))));
}

class Preview : public test::PreviewTest {
 protected:
  void SetUp() override {
    PreviewTest::SetUp();
    app.setDialogs(&dialogs);
    app.setExceptionHandler([this](const std::exception& e) { errors << QString::fromUtf8(e.what()); });
  }

  // Shows the window as the active one, with a control in the focus. The window opens
  // maximised, but the offscreen platform gives a maximised window no keyboard focus:
  // the tests show it at the size of the offscreen screen instead.
  static void open(TF_Preview& window) {
    window.setWindowState(Qt::WindowNoState);
    window.resize(800, 600);
    test::showActive(window);
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }));
  }

  // Runs Execute on a new window; `user` acts while it is open, then it is closed.
  void preview(report::Report& report, const std::function<void(TF_Preview&)>& user) {
    TF_Preview window(app);
    dialogs.onModal = [&](QDialog&) {
      open(window);
      user(window);
      window.close();
      return 0;
    };
    window.Execute(report);
  }

  static void savePicture(QWidget& window, const QString& name) {
    EXPECT_TRUE(window.grab().save(outputPath(name + QStringLiteral(".png"))));
  }

  ui::ModuleApplication app;
  PrintToPdf dialogs;
  QStringList errors;  // what reached the error window
};

// The pages are generated as the window opens and not again while it stays open;
// each showing starts over, at page width.
TEST_F(Preview, GeneratesPagesOncePerShowing) {
  addItems(100);
  test::ItemReport report;
  TF_Preview window(app);
  EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Visualização"));
  int showing = 0;
  dialogs.onModal = [&](QDialog&) {
    ++showing;
    open(window);
    EXPECT_EQ(report.runs, showing);
    EXPECT_TRUE(window.Executed);
    EXPECT_EQ(window.ppViewer1->pageCount(), 3);
    EXPECT_EQ(window.ppViewer1->currentPage(), 1);
    EXPECT_EQ(window.NumEdit1->value(), 1);
    EXPECT_EQ(window.L_Status->text(), QStringLiteral("Página 1 de 3"));
    EXPECT_TRUE(window.NumEdit1->hasFocus());
    EXPECT_EQ(window.NumEdit1->selectedText(), QStringLiteral("1"));
    EXPECT_EQ(window.AdrockComboBox1->currentIndex(), 0);
    EXPECT_EQ(window.ppViewer1->zoomMode(), ZoomMode::PageWidth);

    pressKey(Qt::Key_Z, Qt::ControlModifier);  // Zoom1 wins over the field's undo
    EXPECT_TRUE(window.AdrockComboBox1->hasFocus());
    pressKey(Qt::Key_Down);  // "Página Inteira"; the focus returns to the field
    EXPECT_EQ(window.ppViewer1->zoomMode(), ZoomMode::WholePage);
    EXPECT_TRUE(window.NumEdit1->hasFocus());
    pressKey(Qt::Key_G, Qt::ControlModifier);  // Irparapgina1
    EXPECT_TRUE(window.NumEdit1->hasFocus());
    EXPECT_EQ(report.runs, showing);
    window.close();
    return 0;
  };
  window.Execute(report);
  window.Execute(report);
  EXPECT_EQ(showing, 2);
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// The window shows the first page as soon as it is laid out and lets its events be
// processed while the others are: before any page the status line says they are being
// made, then counts them; zooming and paging work meanwhile (entering the page field
// again, as the zoom list makes it, starts no second layout) and printing waits for
// the end.
TEST_F(Preview, ShowsEachPageAsItIsLaidOut) {
  addItems(100);
  test::ItemReport report;
  TF_Preview window(app);
  QString statusBeforeAnyPage;
  // What the user does when the window next processes its events after that page.
  std::map<int, std::function<void()>> afterPage;
  afterPage[1] = [&] {
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.ppViewer1->pageCount(), 1);
    EXPECT_EQ(window.ppViewer1->currentPage(), 1);
    EXPECT_EQ(window.L_Status->text(), QStringLiteral("Página 1 de 1..."));
    EXPECT_FALSE(window.B_Imprime->isEnabled());
    EXPECT_FALSE(window.Imprime1->isEnabled());
    window.AdrockComboBox1->setCurrentIndex(1);  // "Página Inteira"
    window.AdrockComboBox1Change();
    EXPECT_EQ(window.ppViewer1->zoomMode(), ZoomMode::WholePage);
    window.NumEdit1Enter();  // as the zoom list's focus comes back to the field
  };
  afterPage[2] = [&] {
    window.SpeedButton5->click();
    EXPECT_EQ(window.ppViewer1->currentPage(), 2);
    EXPECT_EQ(window.NumEdit1->value(), 2);
    EXPECT_EQ(window.L_Status->text(), QStringLiteral("Página 2 de 2..."));
    savePicture(window, QStringLiteral("preview-laying-out"));
  };
  report.detail().beforePrint = [&] {
    if (statusBeforeAnyPage.isEmpty()) statusBeforeAnyPage = window.L_Status->text();
    auto next = afterPage.extract(window.ppViewer1->pageCount() + 1);
    if (next) QMetaObject::invokeMethod(&window, next.mapped(), Qt::QueuedConnection);
  };
  dialogs.onModal = [&](QDialog&) {
    open(window);
    EXPECT_TRUE(afterPage.empty());
    EXPECT_EQ(window.ppViewer1->pageCount(), 3);
    EXPECT_EQ(window.L_Status->text(), QStringLiteral("Página 2 de 3"));
    EXPECT_TRUE(window.B_Imprime->isEnabled());
    EXPECT_TRUE(window.Imprime1->isEnabled());
    EXPECT_EQ(window.ppViewer1->zoomMode(), ZoomMode::WholePage);
    window.SpeedButton6->click();
    EXPECT_EQ(window.L_Status->text(), QStringLiteral("Página 3 de 3"));
    window.close();
    return 0;
  };
  window.Execute(report);
  EXPECT_EQ(statusBeforeAnyPage, QStringLiteral("Gerando as páginas do relatório..."));
  EXPECT_EQ(report.runs, 1);
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Closing the window, by its button or as the application closes every window when it
// quits, stops the layout at the next page: the run ends without error, and the next
// showing lays the report out whole again.
TEST_F(Preview, ClosingStopsTheLayout) {
  addItems(1000);
  const struct {
    const char* how;
    std::function<void(TF_Preview&)> close;
  } closings[] = {{"Sair", [](TF_Preview& w) { w.B_Sair->click(); }},
                  {"every window closed", [](TF_Preview&) { QApplication::closeAllWindows(); }}};
  for (const auto& closing : closings) {
    SCOPED_TRACE(closing.how);
    test::ItemReport report;
    TF_Preview window(app);
    int rowsPrinted = 0;
    bool closeAsked = false;
    report.detail().beforePrint = [&] {
      ++rowsPrinted;
      if (closeAsked) return;
      closeAsked = true;
      QMetaObject::invokeMethod(
          &window, [&] { closing.close(window); }, Qt::QueuedConnection);
    };
    dialogs.onModal = [&](QDialog&) {
      window.setWindowState(Qt::WindowNoState);
      window.show();
      EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }));
      return 0;
    };
    window.Execute(report);
    EXPECT_EQ(window.ppViewer1->pageCount(), 1);
    EXPECT_LT(rowsPrinted, 100);
    EXPECT_EQ(window.L_Status->text(), QStringLiteral("Página 1 de 1"));

    closeAsked = true;
    dialogs.onModal = [&](QDialog&) {
      open(window);
      window.NumEdit1Enter();  // as the field's entry does, whether or not it came yet
      window.close();
      return 0;
    };
    window.Execute(report);
    EXPECT_GT(window.ppViewer1->pageCount(), 20);
    EXPECT_EQ(report.runs, 2);
  }
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Enter goes to the typed page, Page Down at the bottom of a page shows the top of
// the next, Page Up at the top the bottom of the previous, Ctrl+Home and Ctrl+End
// the first and last; a page number that is not whole is an error and changes nothing.
TEST_F(Preview, KeysInThePageFieldPageAndScroll) {
  addItems(100);
  test::ItemReport report;
  preview(report, [&](TF_Preview& w) {
    QScrollBar& scroll = *w.ppViewer1->verticalScrollBar();
    const auto shows = [&](int page, int position) {
      EXPECT_EQ(w.ppViewer1->currentPage(), page);
      EXPECT_EQ(w.NumEdit1->value(), page);
      EXPECT_EQ(w.L_Status->text(), QStringLiteral("Página %1 de 3").arg(page));
      EXPECT_EQ(scroll.value(), position);
    };
    ASSERT_GT(scroll.maximum(), 10 * scroll.singleStep());  // at page width the page is taller than the window
    const int bottom = scroll.maximum();
    pressKey(Qt::Key_PageDown);
    shows(1, 10 * scroll.singleStep());
    pressKey(Qt::Key_End);
    shows(1, bottom);
    pressKey(Qt::Key_PageDown);
    shows(2, 0);
    pressKey(Qt::Key_PageUp);
    shows(1, bottom);
    pressKey(Qt::Key_Up);
    shows(1, bottom - scroll.singleStep());
    pressKey(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(w.ppViewer1->currentPage(), 3);
    pressKey(Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);  // not Ctrl alone: to the top
    shows(3, 0);
    pressKey(Qt::Key_Home, Qt::ControlModifier);
    shows(1, 0);

    QTest::keyClicks(w.NumEdit1, QStringLiteral("3"));  // the page number is selected: typing replaces it
    pressKey(Qt::Key_Return);
    shows(3, 0);
    QTest::keyClicks(w.NumEdit1, QStringLiteral("99"));
    pressKey(Qt::Key_Return);
    shows(3, 0);  // the last page, and the field says so

    w.NumEdit1->setText(QStringLiteral("2,5"));
    pressKey(Qt::Key_Return);
    EXPECT_EQ(errors, QStringList{QStringLiteral("'2,5' is not a valid integer value")});
    EXPECT_EQ(w.ppViewer1->currentPage(), 3);

    w.NumEdit1->setText(QStringLiteral("2"));
    pressKey(Qt::Key_Z, Qt::ControlModifier);  // leaving the field goes to its page too
    EXPECT_EQ(w.ppViewer1->currentPage(), 2);
  });
  EXPECT_EQ(report.runs, 1);
}

TEST_F(Preview, ZoomList) {
  addItems(3);
  test::ItemReport report;
  preview(report, [&](TF_Preview& w) {
    const auto choose = [&](const QString& text) {
      w.AdrockComboBox1->setFocus();
      w.AdrockComboBox1->setCurrentIndex(w.AdrockComboBox1->findText(text));
      w.AdrockComboBox1Change();
      EXPECT_TRUE(w.NumEdit1->hasFocus()) << text.toStdString();
      return std::pair(w.ppViewer1->zoomMode(), w.ppViewer1->zoomPercent());
    };
    ASSERT_EQ(w.AdrockComboBox1->count(), 9);
    EXPECT_EQ(choose(QStringLiteral("Página Inteira")).first, ZoomMode::WholePage);
    EXPECT_EQ(choose(QStringLiteral("Largura da Página")).first, ZoomMode::PageWidth);
    const auto normal = choose(QStringLiteral("Tamanho Normal"));
    EXPECT_EQ(normal.first, ZoomMode::Percent);
    EXPECT_NEAR(normal.second, 100, 1e-9);
    EXPECT_EQ(choose(QStringLiteral("100%")), normal);
    for (int percent : {10, 25, 50, 75, 150})
      EXPECT_NEAR(choose(QStringLiteral("%1%").arg(percent)).second, percent, 1e-9);
  });
}

// Printing goes through the print dialog of the seam and prints the pages shown, in
// the chosen range; a cancelled dialog prints nothing. Esc closes the window.
TEST_F(Preview, PrintsThroughThePrintDialog) {
  addItems(100);
  test::ItemReport report;
  dialogs.outputFile = outputPath(QStringLiteral("preview-printed.pdf"));
  QFile::remove(dialogs.outputFile);
  preview(report, [&](TF_Preview& w) {
    pressKey(Qt::Key_P, Qt::ControlModifier);  // Imprime1, cancelled
    EXPECT_EQ(dialogs.printDialogsShown, 1);
    EXPECT_FALSE(QFile::exists(dialogs.outputFile));

    dialogs.printAnswers.push_back({true, 2, 3, 1});
    w.B_Imprime->click();
    EXPECT_EQ(dialogs.printDialogsShown, 2);
    EXPECT_EQ(pdfPageCount(dialogs.outputFile), 2);

    pressKey(Qt::Key_Escape);  // Sair1
    EXPECT_FALSE(w.isVisible());
  });
  EXPECT_EQ(report.runs, 1);  // printing prints the pages already generated
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// A report over empty data shows no page and no error; there is nothing to print and
// the paging keys do nothing.
TEST_F(Preview, EmptyData) {
  test::ItemReport report;
  preview(report, [&](TF_Preview& w) {
    EXPECT_EQ(w.ppViewer1->pageCount(), 0);
    EXPECT_EQ(w.L_Status->text(), QStringLiteral("Nenhuma página"));
    EXPECT_EQ(w.NumEdit1->value(), 0);
    for (int key : {Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_End, Qt::Key_Return}) pressKey(key);
    pressKey(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(w.ppViewer1->currentPage(), 0);
    pressKey(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(dialogs.printDialogsShown, 0);
  });
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Both preview windows ask to be maximised; where no window manager does that (a bare
// virtual display) they already fill the screen's free area.
TEST_F(Preview, OpensAtTheSizeOfTheScreen) {
  TF_Preview module(app);
  report::PreviewWindow dotMatrix{report::Document{}};
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  for (const QWidget* window : {static_cast<const QWidget*>(&module), static_cast<const QWidget*>(&dotMatrix)}) {
    EXPECT_EQ(window->geometry(), screen) << window->metaObject()->className();
    EXPECT_TRUE(window->windowState().testFlag(Qt::WindowMaximized)) << window->metaObject()->className();
  }
}

TEST_F(Preview, PicturesOfASamplePage) {
  addItems(100);
  storeLogo(logoPng());
  test::ItemReport report;
  report.QRLabel1.setText(QStringLiteral("Relação de Itens de Teste"));
  preview(report, [&](TF_Preview& w) {
    savePicture(w, QStringLiteral("preview-page-width"));
    w.AdrockComboBox1->setCurrentIndex(1);  // "Página Inteira"
    w.AdrockComboBox1Change();
    savePicture(w, QStringLiteral("preview-whole-page"));
  });
}

}  // namespace

// The error window: translation of a raw error through the host's function, the
// window closed by Enter and OK, the clipboard text, a second error while it is
// shown, and a failing translation. A picture of the window is saved.
#include "module/errors/errorwindow.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <QTest>
#include <QToolButton>

#include "errorwindow/errorfixture.h"
#include "module/exports/lifecycle.h"
#include "platform/dotmatrix/printerror.h"

using namespace norda;
using module::F_Erro;

namespace {

using ErrorWindow = test::ErrorWindowTest;

const char* const kTranslation = "norda__pkg_erro__mensagem_erro";

void showActive(QWidget& window) {
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

TEST_F(ErrorWindow, ShowsTheHostsTranslationOfEveryNonAccountingError) {
  const struct {
    const char* raw;
    const char* shown;
  } cases[] = {
      {"ORA-01476: divisor is equal to zero",
       "Divisão por zero no cálculo. Verifique os pesos e quantidades dos produtos."},
      // Only "CTB_ONLINE" in capitals marks an accounting error.
      {"ORA-20001: Lançamento ctb_online recusado", "Lançamento ctb_online recusado"},
      {"UNIQUE constraint failed: CLIENTE.CGC", "Registro já cadastrado: a chave CLIENTE.CGC está duplicada."},
  };
  QString shown;
  dialogs.onModal = [&](QDialog&) {
    shown = F_Erro->Memo1->toPlainText();
    return int(QDialog::Accepted);
  };
  for (const auto& c : cases) {
    dialogs.modalWindows.clear();
    raise(QString::fromUtf8(c.raw));
    EXPECT_EQ(dialogs.modalWindows, QStringList{QStringLiteral("F_Erro")}) << c.raw;
    EXPECT_EQ(shown, QString::fromUtf8(c.shown));
    EXPECT_EQ(F_Erro->sMensagemTecnica, QString::fromUtf8(c.raw));
  }
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM INCONSISTENCIA_CONTABILIZACAO")), 0);
}

TEST_F(ErrorWindow, EnterInTheMessageAreaAndOkCloseTheWindow) {
  const struct {
    const char* how;
    std::function<void()> act;
  } cases[] = {
      {"Enter", [] { QTest::keyClick(F_Erro->Memo1, Qt::Key_Return); }},
      {"keypad Enter", [] { QTest::keyClick(F_Erro->Memo1, Qt::Key_Enter, Qt::KeypadModifier); }},
      {"OK", [] { QTest::mouseClick(F_Erro->SpeedButton1, Qt::LeftButton); }},
  };
  for (const auto& c : cases) {
    bool closed = false;
    dialogs.onModal = [&](QDialog& window) {
      showActive(window);
      F_Erro->Memo1->setFocus();
      c.act();
      closed = !window.isVisible();
      return window.result();
    };
    raise(QStringLiteral("ORA-20002: Pedido bloqueado"));
    EXPECT_TRUE(closed) << c.how;
    EXPECT_EQ(F_Erro->result(), QDialog::Accepted) << c.how;
  }
}

TEST_F(ErrorWindow, CopiesBothMessagesToTheClipboard) {
  replaceRoutine(kTranslation, 1, QStringLiteral("Primeira linha\r\nSegunda linha"), false);
  dialogs.onModal = [](QDialog& window) {
    showActive(window);
    F_Erro->Copiarinformaestcnicas1->trigger();
    return int(QDialog::Accepted);
  };
  raise(QStringLiteral("ORA-00001: unique constraint (NORDA.PK_CLIENTE) violated"));
  EXPECT_EQ(F_Erro->Memo1->toPlainText(), QStringLiteral("Primeira linha\nSegunda linha"));
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            QStringLiteral("****** Mensagem Exibida ******\r\n"
                           "Primeira linha\r\nSegunda linha\r\n\r\n\r\n"
                           "****** Mensagem Técnica ******\r\n"
                           "ORA-00001: unique constraint (NORDA.PK_CLIENTE) violated\r\n"));
}

// A second error while the window is up joins the first in the same window; the
// window is not shown a second time and the clipboard holds both raw messages.
TEST_F(ErrorWindow, ASecondErrorWhileShownJoinsTheFirst) {
  QString shownAfterSecond;
  int modalsDuringSecond = -1;
  dialogs.onModal = [&](QDialog&) {
    if (dialogs.modalWindows.size() == 1) {
      raise(QStringLiteral("ORA-20003: Segundo erro"));
      modalsDuringSecond = static_cast<int>(dialogs.modalWindows.size());
    }
    shownAfterSecond = F_Erro->Memo1->toPlainText();
    F_Erro->Copiarinformaestcnicas1->trigger();
    return int(QDialog::Accepted);
  };
  raise(QStringLiteral("ORA-20004: Primeiro erro"));
  EXPECT_EQ(modalsDuringSecond, 1);
  EXPECT_EQ(shownAfterSecond, QStringLiteral("Primeiro erro\n\nSegundo erro"));
  EXPECT_EQ(F_Erro->sMensagemTecnica, QStringLiteral("ORA-20004: Primeiro erro\r\nORA-20003: Segundo erro"));
  EXPECT_TRUE(QGuiApplication::clipboard()->text().endsWith(
      QStringLiteral("ORA-20004: Primeiro erro\r\nORA-20003: Segundo erro\r\n")));
  EXPECT_TRUE(dialogs.messages.empty());

  // The next error, after the window closed, is shown on its own again.
  raise(QStringLiteral("ORA-20005: Terceiro erro"));
  EXPECT_EQ(shownAfterSecond, QStringLiteral("Terceiro erro"));
  EXPECT_EQ(dialogs.modalWindows.size(), 2);
}

// The translation statement fails: its error leaves the handler, the window is not
// shown, and the guard shows the original message in a plain error box.
TEST_F(ErrorWindow, AFailingTranslationShowsTheOriginalMessageInABox) {
  replaceRoutine(kTranslation, 1, QStringLiteral("ORA-03113: end-of-file on communication channel"), true);
  raise(QStringLiteral("ORA-20006: Estoque insuficiente"));
  EXPECT_TRUE(dialogs.modalWindows.isEmpty());
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].kind, ui::MessageKind::Error);
  EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("ORA-20006: Estoque insuficiente"));
}

TEST_F(ErrorWindow, PictureOfTheWindow) {
  replaceRoutine(kTranslation, 1,
                 QStringLiteral("Divisão por zero no cálculo.\r\nVerifique os pesos e quantidades dos produtos."),
                 false);
  dialogs.onModal = [](QDialog& window) {
    showActive(window);
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window.size(), QSize(479, 208));
    EXPECT_TRUE(window.grab().save(test::ErrorWindowTest::outputFolder() + QStringLiteral("/f_erro.png")));
    return int(QDialog::Accepted);
  };
  raise(QStringLiteral("ORA-01476: divisor is equal to zero"));
  EXPECT_EQ(dialogs.modalWindows.size(), 1);
}

}  // namespace

// A printer, file or data error carries the user's message already: it is shown as it
// is, not named a database error by the host's translation, and the path of a file
// it names begins a line of its own and stays whole on it.
TEST_F(ErrorWindow, PrinterFileAndDataErrorsShowTheirOwnMessage) {
  const test::RoutineDouble& translation =
      replaceRoutine(kTranslation, 1, QStringLiteral("Erro no banco de dados"), false);
  const QString path = QStringLiteral("/tmp/trabalho-matricial-Xy12Ab.prn");
  const QString printer =
      QStringLiteral("Não há fila de impressão padrão. O trabalho foi guardado em \"%1\".").arg(path);
  QString shown;
  bool pathOnOneLine = false;
  dialogs.onModal = [&](QDialog& window) {
    showActive(window);
    shown = F_Erro->Memo1->toPlainText();
    const int start = static_cast<int>(shown.indexOf(path));
    if (start >= 0) {
      const QTextBlock block = F_Erro->Memo1->document()->findBlock(start);
      const QTextLayout& layout = *block.layout();
      const int first = start - block.position();
      pathOnOneLine = layout.lineForTextPosition(first).lineNumber() ==
                      layout.lineForTextPosition(first + static_cast<int>(path.size()) - 1).lineNumber();
    }
    window.grab().save(test::ErrorWindowTest::outputFolder() +
                       (start >= 0 ? QStringLiteral("/f_erro-impressora.png") : QStringLiteral("/f_erro-dados.png")));
    return int(QDialog::Accepted);
  };
  module::moduleApplication()->guard([&] { throw dotmatrix::PrintError(printer, path); });
  EXPECT_EQ(shown, QStringLiteral("Não há fila de impressão padrão. O trabalho foi guardado em\n\"%1\".").arg(path));
  EXPECT_TRUE(pathOnOneLine);
  EXPECT_EQ(F_Erro->sMensagemTecnica, printer);

  const QString data = QStringLiteral("O Peso Líquido do Produto 130 \"Sebo\" (romaneio 11) está zerado!");
  module::moduleApplication()->guard([&] { throw std::runtime_error(data.toStdString()); });
  EXPECT_EQ(shown, data);
  EXPECT_EQ(translation.calls, 0);
  EXPECT_EQ(dialogs.modalWindows.size(), 2);
}

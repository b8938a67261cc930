// TF_Erro: the one error window of the module and the exception handler that the
// binding installs. An accounting error ("CTB_ONLINE" in its message) goes to the
// accounting flow; any other is shown modally in a borderless window, a database error
// as NORDA.PKG_ERRO.MENSAGEM_ERRO translates it, a printer, file or data error with its
// own message; the raw text is kept for the clipboard.
#pragma once

#include <exception>

#include "platform/ui/modulewindow.h"

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QToolButton;

namespace norda::module {

class TF_Erro : public ui::ModuleWindow {
  Q_OBJECT
 public:
  explicit TF_Erro(ui::ModuleApplication& application, QWidget* parent = nullptr);

  QLabel* Image1;  // the window's frame artwork, under everything
  QLabel* Image2;  // the icon
  QPlainTextEdit* Memo1;
  QToolButton* SpeedButton1;
  QMenu* PopupMenu1;
  QAction* Copiarinformaestcnicas1;
  QAction* Fechar1;

  QString sMensagemTecnica;  // raw message of the error(s) shown

  // The application object's exception handler. A failing translation statement
  // throws out of it and the window is not shown. An error that arrives while the
  // window is already shown is added below the first message in the same window.
  void Translate(const std::exception& E);

  void SpeedButton1Click();
  void Copiarinformaestcnicas1Click();

 private:
  void buildArtwork();
  bool showing_ = false;  // inside the modal display of Translate
};

}  // namespace norda::module

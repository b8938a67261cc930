// The seam through which the module shows message boxes, print dialogs and modal
// windows. Windows reach it through the application object; the standard
// implementation shows Qt's own dialogs, and tests install one that answers,
// cancels and records what was shown instead.
#pragma once

#include <QString>

class QDialog;
class QWidget;

namespace norda::ui {

class PrintDialog;

enum class MessageKind { Information, Warning, Error };

struct MessageRequest {
  MessageKind kind;
  QString title;  // empty: the kind's caption ("Informação", "Aviso", "Erro")
  QString text;
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;

  // A box with a single OK button; returns when it is closed.
  virtual void showMessage(const MessageRequest& request) = 0;

  // Lets the user choose the printer, copies and (if enabled) the page range, written
  // into dialog.printer(); false when the user cancels.
  virtual bool executePrintDialog(PrintDialog& dialog, QWidget* parent) = 0;

  // Shows the window modally and returns its result when it closes.
  virtual int showModal(QDialog& window) = 0;
};

// Qt's standard message boxes, print dialog and QDialog::exec.
class StandardDialogs final : public Dialogs {
 public:
  void showMessage(const MessageRequest& request) override;
  bool executePrintDialog(PrintDialog& dialog, QWidget* parent) override;
  int showModal(QDialog& window) override;
};

}  // namespace norda::ui

#include "platform/dotmatrix/sendingprogress.h"

#include <QApplication>
#include <QProgressDialog>

namespace norda::dotmatrix {

namespace {
constexpr int kShowAfterMs = 1000;
}

SendingProgress::SendingProgress(const QString& queue) {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
  dialog_ =
      std::make_unique<QProgressDialog>(QStringLiteral("Enviando o trabalho à fila de impressão \"%1\"...").arg(queue),
                                        QStringLiteral("Cancelar"), 0, 100);
  dialog_->setWindowTitle(QStringLiteral("Impressão matricial"));
  dialog_->setWindowModality(Qt::ApplicationModal);
  dialog_->setMinimumDuration(kShowAfterMs);
  dialog_->setAutoReset(false);
  dialog_->setValue(0);
}

SendingProgress::~SendingProgress() = default;

SendProgress SendingProgress::callback() {
  if (!dialog_) return {};
  return [this](qint64 sent, qint64 total) {
    dialog_->setValue(total > 0 ? static_cast<int>(sent * 100 / total) : 100);  // also handles its events
    return !dialog_->wasCanceled();
  };
}

}  // namespace norda::dotmatrix

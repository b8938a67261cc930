#include "module/errors/errorwindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStyle>
#include <QToolButton>

#include "module/errors/accountingflow.h"
#include "module/errors/mensagemerro.h"
#include "platform/db/dberror.h"

namespace norda::module {
namespace {

const QSize kClientSize(479, 208);
const QRect kIconRect(28, 40, 53, 57);
const QRect kMemoRect(100, 40, 305, 90);
const QRect kOkRect(330, 166, 75, 27);
const QColor kFrameBlue(49, 106, 197);
const QColor kBandBlue(222, 234, 250);
const QString kCrLf = QStringLiteral("\r\n");

// A file's path that a message quotes begins a line of its own, where it fits whole:
// the message area would otherwise cut it at a slash or a hyphen.
QString pathsOnTheirOwnLines(QString message) {
  static const QRegularExpression quotedPath(QStringLiteral(" (\"/[^\"]*\")"));
  return message.replace(quotedPath, QStringLiteral("\n\\1"));
}

// A memo's text as the original control gives it: every line ended by CR LF.
QString memoText(const QPlainTextEdit& memo) {
  const QString text = memo.toPlainText();
  if (text.isEmpty()) return {};
  return text.split(QLatin1Char('\n')).join(kCrLf) + kCrLf;
}

QString technicalInformation(const QString& shownMessage, const QString& technicalMessage) {
  const QStringList lines{QStringLiteral("****** Mensagem Exibida ******"), shownMessage, QString(),
                          QStringLiteral("****** Mensagem Técnica ******"), technicalMessage};
  return lines.join(kCrLf) + kCrLf;
}

// A white card with a blue frame and a light band along its top and bottom.
QPixmap frameArtwork() {
  QPixmap artwork(kClientSize);
  artwork.fill(Qt::white);
  QPainter painter(&artwork);
  painter.fillRect(QRect(0, 0, kClientSize.width(), 24), kBandBlue);
  painter.fillRect(QRect(0, kClientSize.height() - 54, kClientSize.width(), 54), kBandBlue);
  painter.setPen(kFrameBlue);
  for (int inset : {0, 1})
    painter.drawRect(QRect(QPoint(inset, inset), kClientSize - QSize(2 * inset + 1, 2 * inset + 1)));
  return artwork;
}

}  // namespace

TF_Erro::TF_Erro(ui::ModuleApplication& application, QWidget* parent)
    : ui::ModuleWindow(application, parent),
      Image1(new QLabel(this)),
      Image2(new QLabel(this)),
      Memo1(new QPlainTextEdit(this)),
      SpeedButton1(new QToolButton(this)),
      PopupMenu1(new QMenu(this)),
      Copiarinformaestcnicas1(PopupMenu1->addAction(QStringLiteral("Copiar informações técnicas"))),
      Fechar1(PopupMenu1->addAction(QStringLiteral("Fechar"))) {
  setObjectName(QStringLiteral("F_Erro"));
  setWindowTitle(QStringLiteral("Mensagem"));
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setFixedSize(kClientSize);
  setCentredOnScreen(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  buildArtwork();

  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setGeometry(kMemoRect);
  Memo1->setReadOnly(true);
  Memo1->setFrameShape(QFrame::NoFrame);
  Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(Memo1, &QWidget::customContextMenuRequested, PopupMenu1,
          [this](const QPoint& at) { PopupMenu1->popup(Memo1->mapToGlobal(at)); });

  SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
  SpeedButton1->setText(QStringLiteral("&OK"));
  SpeedButton1->setGeometry(kOkRect);
  SpeedButton1->setAutoRaise(true);
  SpeedButton1->setCursor(Qt::PointingHandCursor);
  SpeedButton1->setFocusPolicy(Qt::NoFocus);
  QFont bold = SpeedButton1->font();
  bold.setBold(true);
  SpeedButton1->setFont(bold);

  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  Copiarinformaestcnicas1->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
  Fechar1->setObjectName(QStringLiteral("Fechar1"));
  Fechar1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
  addAction(Fechar1);  // its shortcut works while the window is active

  connect(SpeedButton1, &QToolButton::clicked, this, guarded([this] { SpeedButton1Click(); }));
  connect(Fechar1, &QAction::triggered, this, guarded([this] { SpeedButton1Click(); }));
  connect(Copiarinformaestcnicas1, &QAction::triggered, this, guarded([this] { Copiarinformaestcnicas1Click(); }));
}

void TF_Erro::buildArtwork() {
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(QRect(QPoint(0, 0), kClientSize));
  Image1->setPixmap(frameArtwork());
  Image1->lower();

  Image2->setObjectName(QStringLiteral("Image2"));
  Image2->setGeometry(kIconRect);
  Image2->setAlignment(Qt::AlignCenter);
  Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));
}

// Only a database error goes through the host's translation, which names every text
// it does not know a database error; the printer, file and data errors of the module
// already carry the user's message.
void TF_Erro::Translate(const std::exception& E) {
  const QString mensagem = QString::fromUtf8(E.what());
  if (mensagem.contains(QLatin1String("CTB_ONLINE"))) {
    ProcessaInconsistenciasContabeis(application());
    return;
  }
  const QString traduzida =
      dynamic_cast<const db::DatabaseError*>(&E) ? MensagemErro(mensagem) : pathsOnTheirOwnLines(mensagem);
  if (showing_) {
    // The window is modal and single: a second error joins the first one on screen.
    Memo1->appendPlainText(QStringLiteral("\n") + traduzida);
    sMensagemTecnica += kCrLf + mensagem;
    return;
  }
  sMensagemTecnica = mensagem;
  Memo1->setPlainText(traduzida);
  showing_ = true;
  const auto shown = qScopeGuard([this] { showing_ = false; });
  showModal();
}

void TF_Erro::SpeedButton1Click() { done(QDialog::Accepted); }

void TF_Erro::Copiarinformaestcnicas1Click() {
  QApplication::clipboard()->setText(technicalInformation(memoText(*Memo1), sMensagemTecnica));
}

}  // namespace norda::module

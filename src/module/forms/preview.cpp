#include "module/forms/preview.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

#include "module/forms/previewpaging.h"
#include "module/forms/toolbarstrip.h"
#include "platform/ui/maximizedwindow.h"
#include "platform/ui/printdialog.h"

namespace norda::module {
namespace {

using ZoomMode = report::PageViewer::ZoomMode;

constexpr int kToolBarHeight = 55;
constexpr int kStatusLineHeight = 15;
const QSize kToolBarButtonSize(60, 50);
const QSize kSpeedButtonSize(24, 24);

// The zoom list in its order and what each item sets.
struct ZoomItem {
  const char* text;  // UTF-8
  ZoomMode mode;
  int percent;  // for ZoomMode::Percent
};
constexpr ZoomItem kZoomItems[] = {
    {"Largura da Página", ZoomMode::PageWidth, 0},
    {"Página Inteira", ZoomMode::WholePage, 0},
    {"Tamanho Normal", ZoomMode::Percent, 100},
    {"10%", ZoomMode::Percent, 10},
    {"25%", ZoomMode::Percent, 25},
    {"50%", ZoomMode::Percent, 50},
    {"75%", ZoomMode::Percent, 75},
    {"100%", ZoomMode::Percent, 100},
    {"150%", ZoomMode::Percent, 150},
};

QToolButton* addSpeedButton(QWidget& parent, const char* name, const char* hint, QStyle::StandardPixmap glyph) {
  auto* button = new QToolButton(&parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setToolTip(QString::fromUtf8(hint));
  button->setIcon(parent.style()->standardIcon(glyph));
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setFixedSize(kSpeedButtonSize);
  return button;
}

// A framed group: its caption label above its controls.
QFrame* addGroup(QWidget& parent, const char* name, QLabel*& caption, const char* captionText) {
  auto* group = new QFrame(&parent);
  group->setObjectName(QString::fromLatin1(name));
  group->setFrameShape(QFrame::StyledPanel);
  caption = new QLabel(QString::fromUtf8(captionText), group);
  caption->setAlignment(Qt::AlignHCenter);
  auto* layout = new QVBoxLayout(group);
  layout->setContentsMargins(4, 2, 4, 2);
  layout->setSpacing(2);
  layout->addWidget(caption);
  return group;
}

}  // namespace

TF_Preview::TF_Preview(ui::ModuleApplication& application, QWidget* parent)
    : ui::ModuleWindow(application, parent), ppViewer1(new report::PageViewer(this)) {
  setObjectName(QStringLiteral("F_Preview"));
  setWindowTitle(QStringLiteral("Visualização"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                 Qt::WindowCloseButtonHint);
  ui::openMaximized(*this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  buildToolBar();
  layout->addWidget(ToolBar1);
  ppViewer1->setObjectName(QStringLiteral("ppViewer1"));
  ppViewer1->setFocusPolicy(Qt::NoFocus);  // keys go to NumEdit1, which scrolls the viewer
  layout->addWidget(ppViewer1, 1);
  buildStatusLine();
  layout->addWidget(Panel1);
  buildPopupMenu();
  connectHandlers();
}

void TF_Preview::buildToolBar() {
  ToolBar1 = new QToolBar(this);
  ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
  ToolBar1->setFixedHeight(kToolBarHeight);
  ToolBar1->setMovable(false);
  B_Sair = addToolbarButton(*ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                            QStringLiteral("Fechar a janela"), kToolBarButtonSize);
  B_Sair->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  B_Imprime = addToolbarButton(*ToolBar1, QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"),
                               QStringLiteral("Imprimir o relatório"), kToolBarButtonSize);
  B_Imprime->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
  for (QToolButton* button : {B_Sair, B_Imprime}) button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  ToolButton7 = addToolbarDivider(*ToolBar1, QStringLiteral("ToolButton7"), 8);

  Panel4 = new QFrame(ToolBar1);
  Panel4->setObjectName(QStringLiteral("Panel4"));
  auto* groups = new QHBoxLayout(Panel4);
  groups->setContentsMargins(0, 0, 0, 0);
  groups->addWidget(buildPagingGroup());
  groups->addWidget(buildZoomGroup());
  ToolBar1->addWidget(Panel4);
}

QFrame* TF_Preview::buildPagingGroup() {
  Panel2 = addGroup(*Panel4, "Panel2", L_Paginacao, "Paginação");
  SpeedButton3 = addSpeedButton(*Panel2, "SpeedButton3", "Primeira página", QStyle::SP_MediaSkipBackward);
  SpeedButton4 = addSpeedButton(*Panel2, "SpeedButton4", "Página anterior", QStyle::SP_MediaSeekBackward);
  NumEdit1 = new TNumEdit(Panel2);
  NumEdit1->setObjectName(QStringLiteral("NumEdit1"));
  NumEdit1->setToolTip(QStringLiteral("Ir para a página ..."));
  NumEdit1->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  NumEdit1->setDecimals(0);
  NumEdit1->setShowSeparator(true);
  NumEdit1->setValue(1);
  NumEdit1->setFixedWidth(60);
  NumEdit1->installEventFilter(this);  // NumEdit1KeyDown
  SpeedButton5 = addSpeedButton(*Panel2, "SpeedButton5", "Próxima página", QStyle::SP_MediaSeekForward);
  SpeedButton6 = addSpeedButton(*Panel2, "SpeedButton6", "Última página", QStyle::SP_MediaSkipForward);
  auto* row = new QHBoxLayout;
  row->setSpacing(1);
  for (QWidget* control :
       {static_cast<QWidget*>(SpeedButton3), static_cast<QWidget*>(SpeedButton4), static_cast<QWidget*>(NumEdit1),
        static_cast<QWidget*>(SpeedButton5), static_cast<QWidget*>(SpeedButton6)})
    row->addWidget(control);
  static_cast<QVBoxLayout*>(Panel2->layout())->addLayout(row);
  return Panel2;
}

QFrame* TF_Preview::buildZoomGroup() {
  Panel3 = addGroup(*Panel4, "Panel3", L_Zoom, "Zoom");
  AdrockComboBox1 = new QComboBox(Panel3);
  AdrockComboBox1->setObjectName(QStringLiteral("AdrockComboBox1"));
  AdrockComboBox1->setToolTip(QStringLiteral("Zoom"));
  for (const ZoomItem& item : kZoomItems) AdrockComboBox1->addItem(QString::fromUtf8(item.text));
  Panel3->layout()->addWidget(AdrockComboBox1);
  setTabOrder(NumEdit1, AdrockComboBox1);
  return Panel3;
}

void TF_Preview::buildStatusLine() {
  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFixedHeight(kStatusLineHeight);
  L_Status = new QLabel(QStringLiteral("..."), Panel1);
  L_Status->setObjectName(QStringLiteral("L_Status"));
  QFont bold = L_Status->font();
  bold.setBold(true);
  L_Status->setFont(bold);
  auto* line = new QHBoxLayout(Panel1);
  line->setContentsMargins(4, 0, 4, 0);
  line->addWidget(L_Status);
}

void TF_Preview::buildPopupMenu() {
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  Imprime1 = PopupMenu1->addAction(QStringLiteral("Imprime"));
  PopupMenu1->addSeparator();
  Irparapgina1 = PopupMenu1->addAction(QStringLiteral("Ir para página ..."));
  Zoom1 = PopupMenu1->addAction(QStringLiteral("Zoom"));
  PopupMenu1->addSeparator();
  Sair1 = PopupMenu1->addAction(QStringLiteral("Sair"));
  const struct {
    QAction* item;
    const char* name;
    QKeySequence shortcut;
    void (TF_Preview::*handler)();
  } items[] = {{Imprime1, "Imprime1", QKeySequence(Qt::CTRL | Qt::Key_P), &TF_Preview::Imprime1Click},
               {Irparapgina1, "Irparapgina1", QKeySequence(Qt::CTRL | Qt::Key_G), &TF_Preview::Irparapgina1Click},
               {Zoom1, "Zoom1", QKeySequence(Qt::CTRL | Qt::Key_Z), &TF_Preview::Zoom1Click},
               {Sair1, "Sair1", QKeySequence(Qt::Key_Escape), &TF_Preview::Sair1Click}};
  for (const auto& entry : items) {
    entry.item->setObjectName(QString::fromLatin1(entry.name));
    entry.item->setShortcut(entry.shortcut);
    addAction(entry.item);  // its shortcut works while the window is active
    connect(entry.item, &QAction::triggered, this, guarded([this, handler = entry.handler] { (this->*handler)(); }));
  }
}

void TF_Preview::connectHandlers() {
  connect(B_Sair, &QToolButton::clicked, this, guarded([this] { B_SairClick(); }));
  connect(B_Imprime, &QToolButton::clicked, this, guarded([this] { B_ImprimeClick(); }));
  connect(SpeedButton3, &QToolButton::clicked, this, guarded([this] { SpeedButton3Click(); }));
  connect(SpeedButton4, &QToolButton::clicked, this, guarded([this] { SpeedButton4Click(); }));
  connect(SpeedButton5, &QToolButton::clicked, this, guarded([this] { SpeedButton5Click(); }));
  connect(SpeedButton6, &QToolButton::clicked, this, guarded([this] { SpeedButton6Click(); }));
  connect(NumEdit1, &TNumEdit::entered, this, guarded([this] { NumEdit1Enter(); }));
  connect(NumEdit1, &TNumEdit::exited, this, guarded([this] { NumEdit1Exit(); }));
  // activated: chosen by the user, not set by FormShow
  connect(AdrockComboBox1, &QComboBox::activated, this, guarded([this] { AdrockComboBox1Change(); }));
  connect(ppViewer1, &report::PageViewer::pageChanged, this, guarded([this] { ppViewer1PageChange(); }));
  connect(ppViewer1, &report::PageViewer::statusChanged, this, guarded([this] { ppViewer1StatusChange(); }));
}

void TF_Preview::Execute(report::Report& Report, report::PrintChoice* escolha) {
  report_ = &Report;
  escolha_ = escolha;
  falhaGeracao_ = nullptr;
  const auto unbind = qScopeGuard([this] {
    report_ = nullptr;
    escolha_ = nullptr;
  });
  showModal();
  if (falhaGeracao_) std::rethrow_exception(std::exchange(falhaGeracao_, nullptr));
}

// ---- Handlers --------------------------------------------------------------------

void TF_Preview::FormShow() {
  Executed = false;
  AdrockComboBox1->setCurrentIndex(0);
  ppViewer1->setZoomMode(ZoomMode::PageWidth);
}

void TF_Preview::B_SairClick() { close(); }

// Prints the pages the viewer shows, so that paper and screen agree; over empty data
// there is nothing to print. The status line says where they went.
void TF_Preview::B_ImprimeClick() {
  if (ppViewer1->pageCount() == 0) return;
  if (escolha_) {
    L_Status->setText(escolha_->print(ppViewer1->document(), 0, true));
    return;
  }
  ui::PrintDialog dialog;
  dialog.pageRangeEnabled = true;
  dialog.printer().setFromTo(1, ppViewer1->pageCount());
  if (!dialogs().executePrintDialog(dialog, this)) return;
  report::PrintChoice escolha(dialog.printer());
  L_Status->setText(escolha.print(ppViewer1->document(), 0, true));
}

void TF_Preview::SpeedButton3Click() { ppViewer1->firstPage(); }
void TF_Preview::SpeedButton4Click() { ppViewer1->priorPage(); }
void TF_Preview::SpeedButton5Click() { ppViewer1->nextPage(); }
void TF_Preview::SpeedButton6Click() { ppViewer1->lastPage(); }

// The pages are laid out here, on the window's thread (the report's events run
// statements on the host's connection), with the window's events processed after
// each page: the first pages can be looked at, paged and zoomed while the others are
// laid out, and closing the window stops the layout. Printing waits for the last page.
void TF_Preview::NumEdit1Enter() {
  if (Executed || !report_) return;
  Executed = true;  // first: the zoom list gives the field the focus back during the layout
  B_Imprime->setEnabled(false);
  Imprime1->setEnabled(false);
  const auto enablePrinting = qScopeGuard([this] {
    B_Imprime->setEnabled(true);
    Imprime1->setEnabled(true);
  });
  ppViewer1->layOut(*report_, [this] {
    QCoreApplication::processEvents();
    return isVisible();
  });
  // Also for a report without pages, which changes no page.
  ppViewer1PageChange();
  ppViewer1StatusChange();
}

void TF_Preview::NumEdit1Exit() {
  ppViewer1->gotoPage(typedPageNumber(NumEdit1->value()));
  ppViewer1PageChange();  // a page beyond the last shows the last: the field says which
}

void TF_Preview::NumEdit1KeyDown(int key, Qt::KeyboardModifiers shift) {
  QScrollBar& vertical = *ppViewer1->verticalScrollBar();
  QScrollBar& horizontal = *ppViewer1->horizontalScrollBar();
  const PagingStep step = pagingStep(key, shift, {vertical.value(), vertical.maximum(), vertical.singleStep()},
                                     {horizontal.value(), horizontal.maximum(), horizontal.singleStep()});
  switch (step.page) {
    case PageMove::None:
      break;
    case PageMove::First:
      ppViewer1->firstPage();
      break;
    case PageMove::Prior:
      ppViewer1->priorPage();
      break;
    case PageMove::Next:
      ppViewer1->nextPage();
      break;
    case PageMove::Last:
      ppViewer1->lastPage();
      break;
    case PageMove::Typed:
      NumEdit1Exit();
      break;
  }
  if (step.vertical) vertical.setValue(*step.vertical);
  if (step.horizontal) horizontal.setValue(*step.horizontal);
}

void TF_Preview::AdrockComboBox1Change() {
  const QString chosen = AdrockComboBox1->currentText();
  for (const ZoomItem& item : kZoomItems) {
    if (chosen != QString::fromUtf8(item.text)) continue;
    if (item.mode == ZoomMode::Percent)
      ppViewer1->setZoomPercent(item.percent);
    else
      ppViewer1->setZoomMode(item.mode);
  }
  NumEdit1->setFocus(Qt::OtherFocusReason);
}

void TF_Preview::ppViewer1PageChange() { NumEdit1->setValue(ppViewer1->currentPage()); }

void TF_Preview::ppViewer1StatusChange() { L_Status->setText(ppViewer1->statusText()); }

void TF_Preview::Imprime1Click() { B_Imprime->click(); }

void TF_Preview::Irparapgina1Click() { NumEdit1->setFocus(Qt::ShortcutFocusReason); }

void TF_Preview::Zoom1Click() { AdrockComboBox1->setFocus(Qt::ShortcutFocusReason); }

void TF_Preview::Sair1Click() { B_Sair->click(); }

// ---- Events ----------------------------------------------------------------------

void TF_Preview::showEvent(QShowEvent* event) {
  ui::ModuleWindow::showEvent(event);
  if (event->spontaneous()) return;
  application().guard([this] { FormShow(); });
  // NumEdit1 is the first control: the pages are generated as it takes the focus. The
  // window's activation gives a control the focus without entering it (TNumEdit), so
  // the window enters the field itself once the show has completed.
  QMetaObject::invokeMethod(
      this, [this] { enterPageField(); }, Qt::QueuedConnection);
}

// A report that fails to generate closes the window: the error ends the run that
// called Execute, which passes it on.
void TF_Preview::enterPageField() {
  NumEdit1->setFocus(Qt::OtherFocusReason);
  try {
    NumEdit1Enter();
  } catch (...) {
    falhaGeracao_ = std::current_exception();
    reject();
    return;
  }
  NumEdit1->selectAll();  // as on entering it: a typed number replaces the page shown
}

void TF_Preview::contextMenuEvent(QContextMenuEvent* event) { PopupMenu1->popup(event->globalPos()); }

bool TF_Preview::eventFilter(QObject* watched, QEvent* event) {
  if (watched == NumEdit1) {
    // The menu's shortcuts win over the edit's own (Ctrl+Z would be its undo).
    if (event->type() == QEvent::ShortcutOverride && isMenuShortcut(static_cast<QKeyEvent&>(*event))) return true;
    if (event->type() == QEvent::KeyPress) {
      const auto& key = static_cast<QKeyEvent&>(*event);
      application().guard([&] { NumEdit1KeyDown(key.key(), key.modifiers()); });  // the field still gets the key
    }
  }
  return ui::ModuleWindow::eventFilter(watched, event);
}

bool TF_Preview::isMenuShortcut(const QKeyEvent& key) const {
  const QKeySequence pressed(key.keyCombination());
  for (const QAction* item : PopupMenu1->actions())
    if (!item->shortcut().isEmpty() && item->shortcut() == pressed) return true;
  return false;
}

}  // namespace norda::module

/*
 * Builds the drawing window around a viewer session: view and command line in the centre, a layer
 * dock, a toolbar of host commands and a status bar. View clicks and typed text go to the picker
 * or start commands through Enter. Session change notices are gathered into one queued Refresh.
 * Refresh passes a changed scene to the view and layer list and updates the title and toolbar. The
 * picker is made before the session, which takes a reference to it.
 */
#include "gui/drawing_window.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "gui/named_pictures.h"
#include "gui/qt_convert.h"
#include "loader/command_table.h"
#include "viewer/command_input.h"

namespace bexel::gui {
namespace {

constexpr const char* kDrawingFilter = "图形 (*.dxf)";

QIcon SwatchOf(viewer::Rgb color) {
  QPixmap swatch(12, 12);
  swatch.fill(QColor(color.r, color.g, color.b));
  QPainter painter(&swatch);
  painter.setPen(Qt::darkGray);
  painter.drawRect(0, 0, 11, 11);  // so that a white layer shows on the white list
  return QIcon(swatch);
}

}  // namespace

DrawingWindow::DrawingWindow(forms::Ui& ui, QWidget* parent)
    : QMainWindow(parent),
      view_(new DrawingView),
      line_(new CommandLineWidget),
      layers_(new QListWidget),
      toolbar_(new QToolBar),
      coordinates_(new QLabel),
      snapState_(new QLabel) {
  // The picker's scene is the one the view shows: brought up to date first.
  picker_ = std::make_unique<WindowPicker>(*view_, *line_, [this]() -> const viewer::Scene& {
    Refresh();
    return session_->CurrentScene();
  });
  session_ = std::make_unique<viewer::DrawingSession>(ui, *picker_, *this);

  auto* centre = new QWidget;
  auto* layout = new QVBoxLayout(centre);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(view_, 1);
  layout->addWidget(line_);
  setCentralWidget(centre);
  // Focus given to the view goes to the command input, so typing after a click in the drawing
  // reaches the command line.
  view_->setFocusProxy(&line_->input());

  auto* dock = new QDockWidget(ToQString("图层"), this);
  dock->setObjectName("layers");
  dock->setWidget(layers_);
  // Without the closable flag, the layer list cannot be closed.
  dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
  addDockWidget(Qt::LeftDockWidgetArea, dock);
  QObject::connect(layers_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    // A row stands for the scene layer of that index, as FillLayers adds one item per layer in
    // order. The kept frame knows nothing of layers, hence Redraw.
    session_->SetLayerOn(static_cast<std::uint32_t>(layers_->row(item)), item->checkState() == Qt::Checked);
    view_->Redraw();
  });

  BuildToolbar();
  statusBar()->addWidget(coordinates_);
  statusBar()->addPermanentWidget(snapState_);

  view_->onPoint = [this](Point at) { picker_->Clicked(at); };
  view_->onMoved = [this](Point at) { coordinates_->setText(ToQString(viewer::FormatPoint(at))); };
  session_->SetViewSource([this] {
    const viewer::ViewTransform& t = view_->transform();
    // The view height in drawing units is pixels over scale: 600 pixels at scale 2 is 300.
    return host::embedded::View{t.center().x, t.center().y, t.height() / t.scale(), t.width(), t.height()};
  });
  line_->onEnter = [this](const std::string& text) { Enter(text); };
  line_->onEscape = [this] { picker_->Cancel(); };
  auto* snap = new QShortcut(QKeySequence(Qt::Key_F3), this);
  QObject::connect(snap, &QShortcut::activated, this, [this] { ToggleSnap(); });
  view_->SetSnap(true);
  snapState_->setText(ToQString("对象捕捉 开 (F3)"));

  session_->SetChangeNotice([this] { RefreshSoon(); });
  resize(1200, 800);
  Refresh();
  line_->input().setFocus();
}

DrawingWindow::~DrawingWindow() {
  // The view is a child widget, deleted only after session_ is gone, so it drops its pointer into
  // the session's scene now.
  session_->SetChangeNotice(nullptr);
  view_->SetScene(nullptr, false);
}

void DrawingWindow::BuildToolbar() {
  toolbar_->setWindowTitle("Trabex");
  toolbar_->setObjectName("ID_BEXEL");
  toolbar_->setIconSize(QSize(24, 24));
  // One action per host command row; triggering it enters the command's full name as if typed.
  for (const loader::CommandRow& row : loader::HostCommands()) {
    const QImage icon = NamedPictureImage(row.icon);
    QAction* action = toolbar_->addAction(QIcon(QPixmap::fromImage(icon)), ToQString(row.description));
    action->setToolTip(ToQString(std::string(row.description) + " (" + std::string(row.fullName) + ")"));
    // An owned copy, since the lambda runs long after this loop.
    const std::string name(row.fullName);
    QObject::connect(action, &QAction::triggered, this, [this, name] { Enter(name); });
  }
  addToolBar(Qt::TopToolBarArea, toolbar_);
}

void DrawingWindow::Enter(const std::string& text) {
  // While a pick waits, typed text answers it rather than starting a command.
  if (picker_->Waiting()) {
    picker_->Typed(text);
    return;
  }
  // Nothing starts while a command is running.
  if (session_->Running()) return;
  picker_->CommandStarted();
  session_->Execute(text);
  Refresh();
}

void DrawingWindow::RefreshSoon() {
  // Many notices before the event loop runs give one Refresh. The flag is cleared before Refresh,
  // so a notice during it queues another.
  if (refreshPending_) return;
  refreshPending_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        refreshPending_ = false;
        Refresh();
      },
      Qt::QueuedConnection);
}

void DrawingWindow::Refresh() {
  bool changed = false;
  const viewer::Scene& scene = session_->CurrentScene(&changed);
  if (changed) {
    // false keeps the current zoom.
    view_->SetScene(&scene, false);
    FillLayers();
  }
  const QString title = ToQString(session_->Title());
  if (windowTitle() != title) setWindowTitle(title);
  const bool toolbar = session_->ToolbarVisible();
  if (toolbar_->isVisibleTo(this) != toolbar) toolbar_->setVisible(toolbar);
}

void DrawingWindow::FillLayers() {
  const viewer::Scene& scene = session_->CurrentScene();
  // Blocks itemChanged while items are set; otherwise every check state would be sent back to the
  // session.
  const QSignalBlocker block(layers_);
  layers_->clear();
  for (const viewer::LayerInfo& layer : scene.layers) {
    auto* item = new QListWidgetItem(SwatchOf(layer.color), ToQString(layer.name), layers_);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(layer.on ? Qt::Checked : Qt::Unchecked);
  }
}

void DrawingWindow::ToggleSnap() {
  view_->SetSnap(!view_->Snap());
  line_->Append(view_->Snap() ? "<对象捕捉 开>" : "<对象捕捉 关>");
  snapState_->setText(ToQString(view_->Snap() ? "对象捕捉 开 (F3)" : "对象捕捉 关 (F3)"));
}

void DrawingWindow::ZoomExtents() {
  session_->CurrentScene();
  // Brought up to date first, so the fit uses the current scene's extents.
  Refresh();
  view_->ZoomExtents();
}

std::optional<std::filesystem::path> DrawingWindow::AskOpenFile() {
  const QString file = QFileDialog::getOpenFileName(this, ToQString("打开图形"), QString(), ToQString(kDrawingFilter));
  // An empty name means the dialog was cancelled.
  if (file.isEmpty()) return std::nullopt;
  return std::filesystem::path(ToUtf8(file));
}

std::optional<std::filesystem::path> DrawingWindow::AskSaveFile(const std::filesystem::path& suggested) {
  const QString file = QFileDialog::getSaveFileName(this, ToQString("图形另存为"), ToQString(suggested.string()),
                                                    ToQString(kDrawingFilter));
  if (file.isEmpty()) return std::nullopt;
  return std::filesystem::path(ToUtf8(file));
}

void DrawingWindow::closeEvent(QCloseEvent* event) {
  if (session_->Running()) {
    // A command is waiting for a pick: cancel it first; the window stays.
    picker_->Cancel();
    event->ignore();
    return;
  }
  // When discarding is not confirmed, the window stays.
  if (!session_->ConfirmDiscard()) {
    event->ignore();
    return;
  }
  event->accept();
}

}  // namespace bexel::gui

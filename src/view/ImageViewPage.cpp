/*
 * Shows one picture with its tool bar, side bar and status line, and lets the user step through
 * files, edit, paste and save. Keys and the wheel arrive in runAction(); edit commands go on
 * through runCommand() to the handlers set in connectCommands(), so buttons, keys and menu share
 * one path. A step goes from stepTarget() to goTo(), which moves the sequence and emits
 * openRequested(); fileShown() then resets the edit state and preloads the neighbours. The flag
 * pasted_ separates a pasted picture from the file's own, and settle() runs before the whole
 * picture is read or changed.
 */
#include "ImageViewPage.h"

#include "CropTool.h"
#include "FullScreenWindow.h"
#include "ImageViewToolBar.h"
#include "InPlaceSaving.h"
#include "PictureArea.h"
#include "PictureEditing.h"
#include "PictureMenu.h"
#include "PictureView.h"
#include "PreloadPlan.h"
#include "Preloader.h"
#include "PrintPage.h"
#include "ResizeDialog.h"
#include "ScanPage.h"
#include "SideBar.h"
#include "SideBarFileList.h"
#include "SlideShow.h"
#include "SpriteAnimation.h"
#include "TiledPictureView.h"
#include "ViewerInput.h"
#include "ViewerKeysDialog.h"
#include "controls/Background.h"
#include "controls/BgrColor.h"
#include "controls/CommandDispatcher.h"
#include "controls/FileDrag.h"
#include "controls/LoadingNote.h"
#include "core/Dialogs.h"
#include "core/ErrorReport.h"
#include "core/FolderWatch.h"
#include "imaging/DisplayRule.h"
#include "imaging/TileSource.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace lumeno::view {

namespace {

// Shared by the status line and by the picture area when it returns from full screen.
const QColor kBarColour = controls::fromBgr(0x353535);

// Goes by the name alone, without reading the file. The suffix is lower-cased first, so
// "photo.JPG" counts as well.
bool isJpegName(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg") ||
           suffix == QLatin1String("jpe") || suffix == QLatin1String("jfif");
}

} // namespace

// The page keeps the address of `currentPicture` and the editing works on the same image, so the
// caller's picture must outlive the page.
ImageViewPage::ImageViewPage(QImage& currentPicture, QWidget* parent)
    : QWidget(parent), toolBar_(new ImageViewToolBar(this)), sideBarHost_(new QWidget(this)),
      sideBar_(new SideBar(
          // A scan is only shown: the working picture stays as it is.
          new ScanPage([this](const QImage& scanned) {
              // A playing animation stands in front of the picture view and would cover the scan.
              animation()->hide();
              pictureView()->setPicture(scanned);
          }),
          new PrintPage(
              [this] {
                  // A picture drawn from tiles is previewed from its overview (up to 2048
                  // pixels), which is in memory: the preview is drawn on this thread. The print
                  // renders it anew at the printer's resolution.
                  if (pictureView()->showsTiles()) {
                      // The tile view may have no source; the preview then gets an empty image.
                      const auto& source = pictureView()->tiles()->source();
                      return source != nullptr ? source->overview().convertToFormat(QImage::Format_ARGB32)
                                               : QImage();
                  }
                  settle();
                  return pictureView()->picture();
              },
              [this] {
                  // The second callback gives the print its tile source. A null pointer tells that
                  // the picture is held whole and comes from the first callback.
                  return pictureView()->showsTiles() ? pictureView()->tiles()->source()
                                                     : std::shared_ptr<imaging::TileSource>();
              }),
          sideBarHost_)),
      scrollArea_(new QScrollArea(sideBarHost_)), statusLine_(new QLabel), pictureArea_(new PictureArea),
      slideShow_(new SlideShow(this)), input_(new ViewerInput(pictureArea_->pictureView(), this)),
      pictureMenu_(new PictureMenu(this)),
      editing_(new PictureEditing(currentPicture, *pictureArea_->pictureView(), *this, this)),
      cropTool_(new CropTool(pictureArea_->pictureView())), picture_(&currentPicture),
      folderWatch_(new core::FolderWatch(this)), folderTimer_(new QTimer(this)),
      pasteNote_(new controls::LoadingNote(pictureArea_->pictureView())) {
    setObjectName(QStringLiteral("imageViewPage"));
    pasteNote_->setObjectName(QStringLiteral("pasteLoadingNote"));
    sideBarHost_->setObjectName(QStringLiteral("sideBarHost"));
    scrollArea_->setObjectName(QStringLiteral("scrollArea"));
    statusLine_->setObjectName(QStringLiteral("statusLine"));
    layOut();

    SideBarFileList& fileList = sideBar_->fileList();
    connect(&fileList, &SideBarFileList::fileChosen, this, &ImageViewPage::sideBarFileChosen);
    // A folder listed later than its file was shown highlights the file then.
    connect(&fileList, &SideBarFileList::folderListed, this, &ImageViewPage::highlightShownFile);
    // The viewer: keys, wheel and double click on the picture, wherever it is shown.
    connect(input_, &ViewerInput::actionRequested, this, &ImageViewPage::runAction);
    // The filter stays with the view when it moves to the full-screen window, so the menu and the
    // resize handling work there too.
    pictureView()->installEventFilter(this);
    animation()->installEventFilter(this); // its menu over a playing animation too
    connectPictureMenu();
    connectEditing();
    connect(pictureView(), &PictureView::zoomChanged, this, &ImageViewPage::updateStatusLine);
    // The shown picture dragged out gives other programs its file.
    connect(pictureView(), &PictureView::dragOutStarted, this, [this] {
        if (!sequence_.currentFile().isEmpty()) {
            controls::dragFiles(pictureView(), {sequence_.currentFile()});
        }
    });
    // A slide show goes round.
    connect(slideShow_, &SlideShow::nextDue, this, [this] { goTo(stepTarget(Step::Next, true)); });
    // Each change starts the timer again, so a burst leads to one refresh: changes at 0, 40 and 80
    // ms are followed once, at about 180 ms.
    folderTimer_->setSingleShot(true);
    folderTimer_->setInterval(100);
    connect(folderWatch_, &core::FolderWatch::changed, folderTimer_, qOverload<>(&QTimer::start));
    connect(folderTimer_, &QTimer::timeout, this, &ImageViewPage::followFolder);
}

// The widgets made without a parent get theirs here, from the layouts and the scroll area they are
// put into.
void ImageViewPage::layOut() {
    // The tool bar above; below it the side bar at the left and the picture area with the
    // status line filling the rest.
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(toolBar_);
    controls::fillBackground(sideBarHost_, Qt::black);
    page->addWidget(sideBarHost_, 1);
    auto* body = new QHBoxLayout(sideBarHost_);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    body->addWidget(sideBar_);
    auto* viewColumn = new QWidget;
    auto* column = new QVBoxLayout(viewColumn);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(scrollArea_, 1);
    statusLine_->setFixedHeight(20);
    statusLine_->setContentsMargins(8, 0, 8, 0);
    controls::fillBackground(statusLine_, kBarColour);
    column->addWidget(statusLine_);
    body->addWidget(viewColumn, 1);

    // The scroll area's own bars stay off: its content always fits the view, so they would
    // have nothing to do.
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setWidgetResizable(true);
    scrollArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area now owns the picture area and, being resizable, keeps it at the size of the
    // view. setFullScreen() has to take it out again before another window may hold it.
    scrollArea_->setWidget(pictureArea_);
}

void ImageViewPage::connectPictureMenu() {
    using controls::Command;
    // Each entry does what its button or key does: through the window's commands where there is
    // one, through the viewer's action otherwise.
    const std::pair<QAction*, std::function<void()>> entries[] = {
        {pictureMenu_->openWithAction(),
         [this] {
             // The choice of programs is on the main window.
             setFullScreen(false);
             runCommand(Command::ShowOpenWith);
         }},
        {pictureMenu_->copyAction(), [this] { runCommand(Command::CopyPicture); }},
        {pictureMenu_->rotateLeftAction(), [this] { runCommand(Command::RotateLeft); }},
        {pictureMenu_->rotateRightAction(), [this] { runCommand(Command::RotateRight); }},
        {pictureMenu_->makeUprightAction(), [this] { runCommand(Command::MakeUpright); }},
        {pictureMenu_->cropAction(), [this] { runCommand(Command::CropPicture); }},
        {pictureMenu_->undoAction(), [this] { runCommand(Command::UndoEdit); }},
        {pictureMenu_->saveAction(), [this] { runCommand(Command::SavePicture); }},
        {pictureMenu_->deleteAction(), [this] { runAction(ViewerAction::Delete); }},
        {pictureMenu_->propertiesAction(),
         [this] {
             if (!shownFile().isEmpty()) {
                 emit propertiesRequested(shownFile());
             }
         }},
        {pictureMenu_->fullScreenAction(), [this] { runAction(ViewerAction::ToggleFullScreen); }},
    };
    for (const auto& [action, run] : entries) {
        // The function is copied into the slot because the array ends with this method. A failure
        // in an entry is reported here instead of leaving the slot.
        connect(action, &QAction::triggered, this, [run = run] { core::reportFailures(run); });
    }
}

// Does nothing until connectCommands() has set the dispatcher, so menu entries and keys may come
// earlier.
void ImageViewPage::runCommand(controls::Command command) {
    if (commands_) {
        commands_->run(command);
    }
}

void ImageViewPage::showPictureMenu(QPoint globalPos) {
    // A first paint counts as a picture although the view does not hold the full one yet. The
    // entries are set anew before each popup, as they depend on the file, the edits and the full
    // screen.
    const bool hasPicture = !pictureView()->picture().isNull() || pictureView()->isFirstPaint();
    pictureMenu_->offerFor(!shownFile().isEmpty(), hasPicture, isFullScreen());
    pictureMenu_->offerEdits(editing_->canUndo(), isEdited(), isJpegName(shownFile()) && !pasted_);
    pictureMenu_->popup(globalPos);
}

void ImageViewPage::showKeys() {
    // A dialog that is already open is brought to the front instead of a second one being made.
    if (!keysDialog_) {
        // Over the window the picture is in, the full screen's too (and gone with it).
        keysDialog_ = new ViewerKeysDialog(pictureView()->window());
        keysDialog_->setAttribute(Qt::WA_DeleteOnClose);
    }
    keysDialog_->show();
    keysDialog_->raise();
    keysDialog_->activateWindow();
}

// Sets the page's handlers and keeps the dispatcher's address for runCommand(), so the dispatcher
// must stay alive while the page is used. A key for rotating right thus runs runAction(),
// runCommand() and, through the dispatcher, transformPicture(), just as the button does.
void ImageViewPage::connectCommands(controls::CommandDispatcher& commands) {
    using controls::Command;
    commands_ = &commands;
    using imaging::ViewTransform;
    const auto relayout = [this] { emit relayoutRequested(); };
    const std::pair<Command, controls::CommandDispatcher::Handler> handlers[] = {
        {Command::ImageViewShowAgain, relayout},
        {Command::ImageViewRelayout, relayout},
        {Command::ToggleScrollBars, [this] { toggleScrollBars(); }},
        {Command::RotateLeft, [this] { transformPicture(ViewTransform::RotateLeft); }},
        {Command::RotateRight, [this] { transformPicture(ViewTransform::RotateRight); }},
        {Command::FlipPicture, [this] { transformPicture(ViewTransform::Flip); }},
        {Command::MirrorPicture, [this] { transformPicture(ViewTransform::Mirror); }},
        {Command::ShowScanSideBar, [this] { switchSideBar(SideBarPage::Scan); }},
        {Command::ShowPrintSideBar, [this] { switchSideBar(SideBarPage::Print); }},
        {Command::ShowFileListSideBar, [this] { switchSideBar(SideBarPage::FileList); }},
        {Command::PastePicture, [this] { pastePicture(); }},
        {Command::CopyPicture, [this] { copyPicture(); }},
        {Command::SavePicture, [this] { saveIntoFile(); }},
        {Command::MakeUpright, [this] { makeUpright(); }},
        {Command::CropPicture, [this] { startCrop(); }},
        {Command::ResizePicture, [this] { resizePicture(); }},
        {Command::UndoEdit, [this] { undoEdit(); }},
        {Command::RedoEdit, [this] { redoEdit(); }},
    };
    for (const auto& [command, handler] : handlers) {
        commands.setHandler(command, handler);
    }
    // Open and save-as are the window's own commands.
    for (QToolButton* button : toolBar_->buttons()) {
        commands.connectButton(button);
    }
}

// The context menu event is consumed, so nothing further opens a menu for it. A resize is only
// observed and goes on to the view.
bool ImageViewPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ContextMenu && (watched == pictureView() || watched == animation())) {
        showPictureMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    // The view may be on the whole screen.
    if (watched == pictureView() && event->type() == QEvent::Resize) {
        // Preloading depends on the view's size, so it is told of each change; the status line
        // follows because a new size can change the zoom shown.
        if (preloader_) {
            preloader_->setDisplaySizes(pictureView()->screen() ? pictureView()->screen()->size() : QSize(),
                                        pictureView()->size());
        }
        updateStatusLine();
    }
    return QWidget::eventFilter(watched, event);
}

void ImageViewPage::keyPressEvent(QKeyEvent* event) {
    // Keys that the viewer does not use go to the base class, which leaves them to the parent
    // widget.
    if (!input_->handleKey(event)) {
        QWidget::keyPressEvent(event);
    }
}

// Carries out one viewer action. `times` repeats steps and zooming and is ignored by the rest; an
// anchor with a negative x means that no point was given, and zooming then keeps to the middle of
// the view.
void ImageViewPage::runAction(ViewerAction action, int times, QPointF anchor) {
    const bool atCentre = anchor.x() < 0;
    switch (action) {
    case ViewerAction::None:
        break;
    case ViewerAction::Next:
    case ViewerAction::Previous:
        // Each repeat is a full step that asks for its file to be opened, and each may be refused
        // while there are unsaved edits.
        for (int i = 0; i < times; ++i) {
            step(action == ViewerAction::Next ? Step::Next : Step::Previous);
        }
        break;
    case ViewerAction::First:
        step(Step::First);
        break;
    case ViewerAction::Last:
        step(Step::Last);
        break;
    case ViewerAction::ZoomIn:
    case ViewerAction::ZoomOut: {
        // The sign gives the direction: three notches of ZoomOut become -3 steps. Without an
        // anchor a view of 800 by 600 zooms about (400, 300).
        const int steps = action == ViewerAction::ZoomIn ? times : -times;
        PictureView* view = pictureView();
        view->zoomSteps(steps, atCentre ? QPointF(view->width() / 2.0, view->height() / 2.0) : anchor);
        break;
    }
    case ViewerAction::ActualSize:
        pictureView()->actualSize();
        break;
    case ViewerAction::Fit:
        pictureView()->fit();
        break;
    case ViewerAction::ToggleFullScreen:
        setFullScreen(!isFullScreen());
        break;
    case ViewerAction::LeaveFullScreen:
        // Leaving the full screen ends the slide show as well, whereas toggling the full screen
        // lets it run on.
        slideShow_->stop();
        setFullScreen(false);
        break;
    case ViewerAction::ToggleSlideShow:
        toggleSlideShow();
        break;
    case ViewerAction::Delete:
        // Only asks for the deletion. The file stays in the sequence until fileDeleted() reports
        // that it is gone.
        if (!sequence_.currentFile().isEmpty()) {
            emit deleteRequested(sequence_.currentFile());
        }
        break;
    case ViewerAction::Copy:
        copyPicture();
        break;
    case ViewerAction::ShowKeys:
        showKeys();
        break;
    case ViewerAction::RotateRight:
        // This and the editing actions below go through the commands and not straight to the
        // methods, so they run whatever handler is set for the command.
        runCommand(controls::Command::RotateRight);
        break;
    case ViewerAction::RotateLeft:
        runCommand(controls::Command::RotateLeft);
        break;
    case ViewerAction::Save:
        runCommand(controls::Command::SavePicture);
        break;
    case ViewerAction::Undo:
        runCommand(controls::Command::UndoEdit);
        break;
    case ViewerAction::Redo:
        runCommand(controls::Command::RedoEdit);
        break;
    case ViewerAction::Crop:
        runCommand(controls::Command::CropPicture);
        break;
    }
}

void ImageViewPage::step(Step step) {
    goTo(stepTarget(step, settings_.wrap));
}

QString ImageViewPage::stepTarget(Step step, bool wrap) {
    QString target = sequence_.stepTarget(step, wrap);
    if (!target.isEmpty() && !QFileInfo::exists(target)) {
        // Gone before the watch told: the folder as it is now decides.
        sequence_.refresh();
        target = sequence_.stepTarget(step, wrap);
    }
    return target;
}

void ImageViewPage::followFolder() {
    sequence_.refresh();
    updateStatusLine();
}

// Takes only the four stepping keys. False leaves every other key to the caller, even those that
// mean something to the viewer itself.
bool ImageViewPage::stepByKey(int key, Qt::KeyboardModifiers modifiers) {
    const ViewerAction action = actionForKey(key, modifiers);
    switch (action) {
    case ViewerAction::Next:
    case ViewerAction::Previous:
    case ViewerAction::First:
    case ViewerAction::Last:
        runAction(action);
        return true;
    default:
        return false;
    }
}

void ImageViewPage::goTo(const QString& target) {
    // The question about unsaved edits comes before the sequence moves, so a refusal leaves the
    // position with the picture still shown.
    if (target.isEmpty() || !mayLeavePicture()) {
        return;
    }
    // The position moves even when the file then cannot be shown, so the next step goes on; its
    // neighbours are wanted from now on.
    sequence_.moveTo(target);
    updateStatusLine();
    preloadNeighbours();
    // Set before the signal, because fileShown() reads the flag and clears it, and it may run
    // while the signal is being emitted. Without it a step would drop the files the user has
    // chosen.
    keepChosenFiles_ = true;
    emit openRequested(target);
}

// Moves on after a file was deleted. Its edits are dropped without a question, since there is no
// file left to save them to. The sequence names the next file, or an empty string when it has
// none.
void ImageViewPage::fileDeleted(const QString& path) {
    editing_->pictureReplaced();
    const QString next = sequence_.remove(path);
    if (preloader_) {
        preloader_->showing(next, {});
    }
    if (next.isEmpty()) {
        // The working picture and the view's picture are separate, so both are emptied, and the
        // animation is hidden to uncover the empty view.
        picture_->operator=(QImage());
        pictureView()->setPicture(QImage());
        animation()->hide();
        updateStatusLine();
        return;
    }
    // As in goTo(), the next file is shown as part of the chosen ones.
    keepChosenFiles_ = true;
    emit openRequested(next);
}

void ImageViewPage::fileShown(const QString& path, const QStringList& extensionKeys) {
    // The settings are read again for each file shown, so a changed option takes effect with the
    // next picture.
    fileShown(path, extensionKeys, ViewerSettings::load(cfgFile_));
}

void ImageViewPage::fileShown(const QString& path, const QStringList& extensionKeys,
                              const ViewerSettings& settings) {
    settings_ = settings;
    // A file opened in any other way than by a step or after a deletion ends the chosen set. This
    // precedes standOn(), which places the sequence on the new file.
    if (!keepChosenFiles_) {
        sequence_.leaveChosenFiles();
    }
    keepChosenFiles_ = false;
    // A picture freshly read from its file: nothing of the one before is left to undo or crop.
    cropTool_->leave();
    editing_->pictureReplaced();
    pasted_ = false;
    // Reads pasted_, so it comes after the flag is cleared; the other way round Save would be
    // judged by the picture before.
    offerEdits();
    sequence_.standOn(path, extensionKeys);
    // The watch is set up anew only when the folder changes, not at each step within it.
    if (sequence_.folder() != watchedFolder_) {
        watchedFolder_ = sequence_.folder();
        folderWatch_->watch(watchedFolder_);
    }
    highlightShownFile();
    updateStatusLine();
    preloadNeighbours();
    // A hidden page does not take the focus. The full screen is asked about separately, as the
    // picture is then in a window of its own.
    if (isFullScreen() || isVisible()) {
        pictureView()->setFocus();
    }
}

// Tells the preloader which file is shown and which ones to have ready. Budgets and sizes are set
// first, so that the work started by showing() goes by the current settings.
void ImageViewPage::preloadNeighbours() {
    if (!preloader_ || sequence_.currentFile().isEmpty()) {
        return;
    }
    preloader_->setBudget(settings_.preloadBudgetBytes());
    // A neighbour too large to hold whole is left to be drawn from tiles when shown.
    preloader_->loader().setMemoryBudget(settings_.memoryBudgetBytes());
    preloader_->setDisplaySizes(pictureView()->screen() ? pictureView()->screen()->size() : QSize(1920, 1080),
                                pictureView()->size());
    // A running slide show goes round, so the first picture follows the last.
    const bool wrap = settings_.wrap || slideShow_->isRunning();
    // The view:: is needed: inside this method the plain name would mean the method itself, which
    // hides the free function.
    preloader_->showing(sequence_.currentFile(), view::preloadNeighbours(sequence_, wrap));
}

// Gives the size at which a picture of `fullSize` will appear, for its first painting. In full
// screen the whole screen counts, whatever size the view has at the moment. When no rectangle can
// be placed, the whole area is returned.
QSize ImageViewPage::firstPaintTarget(QSize fullSize) const {
    QSize area = pictureView()->size();
    if (isFullScreen() && pictureView()->screen()) {
        area = pictureView()->screen()->size();
    }
    const QRect placed =
        imaging::displayRect(area.width(), area.height(), fullSize.width(), fullSize.height());
    return placed.isEmpty() ? area : placed.size();
}

void ImageViewPage::highlightShownFile() {
    sideBar_->fileList().highlight(sequence_.currentFile());
}

QString ImageViewPage::statusText() const {
    const QString shown = sequence_.currentFile();
    if (shown.isEmpty()) {
        return {};
    }
    // The index counts from 0 and is shown from 1. The third of 40 files may read "photo.jpg   3 /
    // 40   4000 × 3000   33.3 %".
    QStringList parts{QFileInfo(shown).fileName(),
                      QStringLiteral("%1 / %2").arg(sequence_.currentIndex() + 1).arg(sequence_.count())};
    const QSize size = pictureView()->pictureSize();
    if (!size.isEmpty()) {
        parts << QStringLiteral("%1 × %2").arg(size.width()).arg(size.height());
        // Rounds the zoom to a tenth of a percent: 0.33333 times 1000 rounds to 333, which gives
        // 33.3; a zoom of 1 gives 100.
        parts << QStringLiteral("%1 %").arg(std::lrint(pictureView()->zoom() * 1000) / 10.0);
    }
    if (slideShow_->isRunning()) {
        parts << tr("slide show");
    }
    return parts.join(QStringLiteral("   "));
}

void ImageViewPage::updateStatusLine() {
    statusLine_->setText(statusText());
}

// Runs the callback that was set, if there is one. Methods that read or edit the whole picture
// call it first, so that it can act before they do.
void ImageViewPage::settle() {
    if (settle_) {
        settle_();
    }
}

void ImageViewPage::setFullScreen(bool on) {
    if (on == isFullScreen()) {
        return;
    }
    if (on) {
        // The picture area moves into a window of its own over the screen the page is on.
        scrollArea_->takeWidget();
        fullScreen_ = new FullScreenWindow(pictureArea_, this);
        return;
    }
    // The picture area has to leave the window first, or it would be deleted together with it.
    fullScreen_->releaseArea();
    pictureArea_->setBackground(kBarColour);
    scrollArea_->setWidget(pictureArea_);
    // A widget set on a scroll area that is already visible stays hidden until it is shown
    // explicitly.
    pictureArea_->show();
    fullScreen_->hide();
    // Deleted later and not at once, because the request can come from a key or menu of this very
    // window, whose event is still being handled.
    fullScreen_->deleteLater();
    fullScreen_ = nullptr;
    // The focus was in the window now closing; without this the viewer's keys would not reach the
    // picture.
    pictureView()->setFocus();
}

void ImageViewPage::toggleSlideShow() {
    if (slideShow_->isRunning()) {
        slideShow_->stop();
    } else {
        // Read again so that the show starts with the interval now in the settings file, not the
        // one from when the picture was opened.
        settings_ = ViewerSettings::load(cfgFile_);
        slideShow_->start(settings_.slideShowIntervalMs);
        // Its next picture is the first one after the last.
        preloadNeighbours();
    }
    updateStatusLine();
}

bool ImageViewPage::isSlideShowRunning() const {
    return slideShow_->isRunning();
}

void ImageViewPage::transformPicture(imaging::ViewTransform transform) {
    // A picture drawn from tiles is turned by its view alone: no edit is recorded, so there is
    // nothing to undo or save for it.
    if (pictureView()->showsTiles()) {
        pictureView()->tiles()->transform(transform);
        return;
    }
    settle();
    // The crop frame belongs to the picture as it was before the turn.
    cropTool_->leave();
    // The animation control is left alone: a playing animation stays in front.
    editing_->edit(imaging::PictureEdit::fromViewTransform(transform));
}

void ImageViewPage::toggleScrollBars() {
    // The horizontal bar's policy stands for both, as the two are set together.
    const bool off = scrollArea_->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff;
    const Qt::ScrollBarPolicy policy = off ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    scrollArea_->setHorizontalScrollBarPolicy(policy);
    scrollArea_->setVerticalScrollBarPolicy(policy);
    emit relayoutRequested();
}

SideBarState ImageViewPage::sideBarState() const {
    return sideBar_->state();
}

void ImageViewPage::switchSideBar(SideBarPage page) {
    // When press() returns false the method ends here and neither signal is sent.
    if (!sideBar_->press(page)) {
        return;
    }
    // The opening of the print page is told before the redraw, which is asked for whichever page
    // was switched.
    if (page == SideBarPage::Print) {
        emit printPageOpened();
    }
    emit printPreviewRedrawRequested();
}

void ImageViewPage::pastePicture() {
    settle();
    // The clipboard is read here, before the work starts; only the decoding is handed over, with
    // its own copy of what was offered. An empty offer changes nothing.
    ClipboardPicture offered = ClipboardPicture::take(QApplication::clipboard()->mimeData());
    if (offered.isEmpty()) {
        return;
    }
    pasting_.start([offered = std::move(offered),
                    decode = pasteDecode_](const auto&) { return preparePasted(offered, decode); },
                   [this](const PastedPicture& pasted) { pasteArrived(pasted); });
    // Armed once the work is under way; pasteArrived() or dropPaste() takes the note away again.
    pasteNote_->arm();
}

// Gives up a paste still being decoded. The note is dismissed here too, since otherwise only
// pasteArrived() does so.
void ImageViewPage::dropPaste() {
    pasting_.cancel();
    pasteNote_->dismiss();
}

void ImageViewPage::pasteArrived(const PastedPicture& pasted) {
    pasteNote_->dismiss();
    // A picture offered that does not decode says why and leaves the shown one as it was.
    if (!pasted.error.isEmpty()) {
        core::reportError(pasted.error);
        return;
    }
    // Without a picture to show, the one before stays, along with its edits.
    if (pasted.shown.isNull()) {
        return;
    }
    cropTool_->leave();
    editing_->pictureReplaced();
    // From here on the picture no longer stands for the file. offerEdits() reads the flag and
    // turns Save off, so the order of the two lines matters.
    pasted_ = true;
    offerEdits();
    pictureView()->setPicture(pasted.shown);
    *picture_ = pasted.current;
    animation()->hide();
}

void ImageViewPage::copyPicture() {
    settle();
    // The shown picture, which after a paste or transform equals the current one.
    if (!pictureView()->picture().isNull()) {
        QApplication::clipboard()->setImage(pictureView()->picture());
    }
}

void ImageViewPage::setSideBarFolder(const QString& folder, const QStringList& extensionKeys) {
    sideBar_->fileList().setFolder(folder, extensionKeys);
}

QString ImageViewPage::sideBarFolder() const {
    return sideBar_->fileList().folder();
}

QString ImageViewPage::fileListMask() const {
    return sideBar_->fileList().mask();
}

void ImageViewPage::setRegistryFileName(const QString& fileName) {
    sideBar_->fileList().setRegistryFileName(fileName);
}

PictureView* ImageViewPage::pictureView() const {
    return pictureArea_->pictureView();
}

SpriteAnimation* ImageViewPage::animation() const {
    return pictureArea_->animation();
}

PrintPage* ImageViewPage::printPage() const {
    return sideBar_->printPage();
}

ScanPage* ImageViewPage::scanPage() const {
    return sideBar_->scanPage();
}

void ImageViewPage::connectEditing() {
    connect(editing_, &PictureEditing::changed, this, &ImageViewPage::offerEdits);
    connect(editing_, &PictureEditing::saved, this, &ImageViewPage::fileSaved);
    // The crop frame only reports its area; the cut itself becomes an edit like any other and can
    // be undone. A failure is reported instead of leaving the slot.
    connect(cropTool_, &CropTool::cropRequested, this, [this](const QRect& area) {
        core::reportFailures([&] { editing_->edit(imaging::PictureEdit::crop(area)); });
    });
    // Gives the buttons their first state, before any edit has been announced.
    offerEdits();
}

void ImageViewPage::offerEdits() {
    // A pasted picture is no longer the file's: only save-as keeps it.
    const bool fileEdits = !pasted_;
    // Undo and redo stay open to a pasted picture, which can be edited too; only Save depends on
    // the file.
    const std::pair<controls::Command, bool> offered[] = {
        {controls::Command::SavePicture, fileEdits && editing_->isEdited()},
        {controls::Command::UndoEdit, editing_->canUndo()},
        {controls::Command::RedoEdit, editing_->canRedo()},
    };
    for (const auto& [command, on] : offered) {
        // A command that has no button on the tool bar is passed over.
        if (QToolButton* button = toolBar_->button(command)) {
            button->setEnabled(on);
        }
    }
}

// Edits to a pasted picture do not count here, as they cannot be saved into the file.
// mayLeavePicture() therefore asks nothing about them.
bool ImageViewPage::isEdited() const {
    return !pasted_ && editing_->isEdited();
}

// The crop frame goes even when the answer is to stay. The question is put only when the file's
// picture has unsaved edits; false keeps goTo() from moving on.
bool ImageViewPage::mayLeavePicture() {
    cropTool_->leave();
    return !isEdited() || editing_->mayLeave(shownFile(), cfgFile_);
}

void ImageViewPage::startCrop() {
    settle();
    if (picture_->isNull()) {
        return;
    }
    // A second call while the frame is up takes it away, so the same command starts and ends
    // cropping.
    if (cropTool_->isActive()) {
        cropTool_->leave();
        return;
    }
    // A JPEG saved in place keeps whole blocks: the frame shows what the file will keep.
    const CropSnapping snapping =
        pasted_ ? CropSnapping() : CropSnapping::forFile(this, shownFile(), editing_->edits());
    // The snapping is copied into the function because the frame goes on using it after this
    // method has returned.
    cropTool_->start(picture_->size(), [snapping](const QRect& area) { return snapping.snapped(area); });
}

void ImageViewPage::resizePicture() {
    settle();
    if (picture_->isNull()) {
        return;
    }
    cropTool_->leave();
    // Opened over the window that holds the picture, which is the full-screen one while that
    // lasts.
    ResizeDialog dialog(picture_->size(), pictureView()->window());
    // Choosing the size the picture already has records no edit, so undo gets no step without
    // effect.
    if (dialog.exec() == QDialog::Accepted && dialog.chosenSize() != picture_->size()) {
        editing_->edit(imaging::PictureEdit::resize(dialog.chosenSize()));
    }
}

void ImageViewPage::undoEdit() {
    // The frame was laid over the picture as it is now; undoing may change its size.
    cropTool_->leave();
    editing_->undo();
}

void ImageViewPage::redoEdit() {
    cropTool_->leave();
    editing_->redo();
}

// Saves the edits into the shown file. A pasted picture gets a message, while having nothing to
// save ends silently. The success is told by the editing's saved signal, which connectEditing()
// passes on as fileSaved().
void ImageViewPage::saveIntoFile() {
    cropTool_->leave();
    if (pasted_) {
        core::reportError(tr("The pasted picture is not the file's; use Save as to keep it."));
        return;
    }
    if (!editing_->isEdited() || shownFile().isEmpty()) {
        return;
    }
    editing_->save(shownFile(), cfgFile_);
}

void ImageViewPage::makeUpright() {
    settle();
    // Only a JPEG file shown as itself can be turned upright; for anything else the command does
    // nothing.
    if (shownFile().isEmpty() || !isJpegName(shownFile()) || pasted_) {
        return;
    }
    if (isEdited()) {
        // The save turns it upright with the edits.
        core::showMessage(tr("Save or undo the edits first; saving them makes the photo upright too."), this);
        return;
    }
    if (makeShownFileUpright(this, shownFile(), cfgFile_)) {
        // This path does not go through the editing object, so the signal is sent from here, and
        // only when the file was really changed.
        emit fileSaved(shownFile());
    }
}

} // namespace lumeno::view

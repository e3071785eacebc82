/*
 * Plays media files with libmpv, the video in a panel above a bar of buttons, time labels and
 * sliders. openMedia replaces the player with a new one for each file, while the video surface,
 * once made, is kept and attached to the next player. Button commands come back from the window's
 * dispatcher to runTransportCommand. In the other direction, positionTimer_ reads position and
 * duration from the player and shows them. player_ is null while no file is open, so the methods
 * reached by timer, slider or command check it first.
 */
#include "PlayerPage.h"

#include "JumpSlider.h"
#include "MpvVideoWidget.h"
#include "PlayerIcons.h"
#include "PlayerTime.h"
#include "controls/Background.h"
#include "controls/CommandDispatcher.h"
#include "controls/FlatButton.h"
#include "controls/Tag.h"
#include "core/Dialogs.h"
#include "core/ErrorReport.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

namespace lumeno::media {

using controls::Command;

PlayerPage::PlayerPage(QWidget* parent) : QWidget(parent), images_(playerImages()) {
    setObjectName(QStringLiteral("playerPage"));

    videoPanel_ = new QWidget;
    videoPanel_->setObjectName(QStringLiteral("videoPanel"));
    controls::fillBackground(videoPanel_, Qt::black);
    auto* videoLayout = new QVBoxLayout(videoPanel_);
    videoLayout->setContentsMargins(0, 0, 0, 0);

    controlBar_ = new QWidget;
    controlBar_->setObjectName(QStringLiteral("controlBar"));
    auto* bar = new QHBoxLayout(controlBar_);
    bar->setContentsMargins(4, 2, 4, 2);
    bar->setSpacing(4);
    openMediaButton_ =
        addButton("openMediaButton", Command::PlayerOpenMedia, playerImage::Open, tr("Open a media file"));
    playButton_ = addButton("playButton", Command::PlayerPlay, playerImage::Play, tr("Play"));
    pauseButton_ = addButton("pauseButton", Command::PlayerPause, playerImage::Pause, tr("Pause"));
    stopButton_ = addButton("stopButton", Command::PlayerStop, playerImage::Stop, tr("Stop"));
    muteButton_ = addButton("muteButton", Command::PlayerMute, playerImage::SoundOn, tr("Mute"));
    currentTimeLabel_ = new QLabel(QStringLiteral("00:00:00"));
    currentTimeLabel_->setObjectName(QStringLiteral("currentTimeLabel"));
    positionSlider_ = new JumpSlider(Qt::Horizontal);
    positionSlider_->setObjectName(QStringLiteral("positionSlider"));
    // The range stays empty until showPlaybackTime learns the duration.
    positionSlider_->setRange(0, 0);
    totalTimeLabel_ = new QLabel(QStringLiteral("00:00:00"));
    totalTimeLabel_->setObjectName(QStringLiteral("totalTimeLabel"));
    volumeSlider_ = new JumpSlider(Qt::Horizontal);
    volumeSlider_->setObjectName(QStringLiteral("volumeSlider"));
    volumeSlider_->setRange(0, 100);
    volumeSlider_->setFixedWidth(100);
    volumeSlider_->setToolTip(tr("Volume"));
    for (QWidget* w : {static_cast<QWidget*>(openMediaButton_), static_cast<QWidget*>(playButton_),
                       static_cast<QWidget*>(pauseButton_), static_cast<QWidget*>(stopButton_)}) {
        bar->addWidget(w);
    }
    bar->addWidget(currentTimeLabel_);
    bar->addWidget(positionSlider_, 1);
    bar->addWidget(totalTimeLabel_);
    bar->addWidget(muteButton_);
    bar->addWidget(volumeSlider_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(videoPanel_, 1);
    layout->addWidget(controlBar_);
    // Keys reach the page's filter wherever the focus is on it (the sliders take the arrows).
    installEventFilter(this);
    // This has to follow the layouts, which make the widgets children of the page; before that
    // findChildren would miss them. The video surface is made later and gets its filter in
    // videoSurface.
    for (QWidget* w : findChildren<QWidget*>()) {
        w->installEventFilter(this);
    }

    positionTimer_ = new QTimer(this);
    positionTimer_->setObjectName(QStringLiteral("positionTimer"));
    positionTimer_->setInterval(1000);
    connect(positionTimer_, &QTimer::timeout, this, &PlayerPage::showPlaybackTime);
    connect(volumeSlider_, &QSlider::valueChanged, this, &PlayerPage::applyVolumeSlider);
}

PlayerPage::~PlayerPage() {
    // The child widgets are deleted only after this body, by the base class, so the surface can
    // still be detached from the player here.
    closePlayer();
}

controls::FlatButton* PlayerPage::addButton(const char* name, Command command, int image,
                                            const QString& hint) {
    auto* button = new controls::FlatButton;
    button->setObjectName(QLatin1String(name));
    // The list is handed over by address, so images_ must stay in place while the buttons draw
    // from it.
    button->setImages(&images_);
    button->setImageIndex(image);
    button->setToolTip(hint);
    button->setFixedSize(34, 30);
    // The images are drawn light, for a dark face.
    button->setNormalColor(QColor(0x30, 0x30, 0x34));
    button->setHoverColor(QColor(0x48, 0x48, 0x50));
    controls::setTag(button, command);
    return button;
}

QString PlayerPage::supportedFormatsFilter() {
    return tr("Supported Formats (*.wav *.mid *.mp3 *.avi *.dat *.flv *.mp4 *.mkv *.mov *.mpg *.swf "
              "*.webm *.wmv *.vob *.flac *.ogg *.oga *.ogv *.opus *.m4a *.m4v *.aac *.mpeg *.3gp)");
}

QString PlayerPage::openDialogFilter() {
    // Two semicolons separate the filters of a Qt file dialog. The second part must remain the
    // exact text of supportedFormatsFilter, because chooseMediaFile names it as the filter
    // selected at the start.
    return tr("All Files (*);;") + supportedFormatsFilter();
}

void PlayerPage::chooseMediaFile() {
    QString selected = supportedFormatsFilter();
    const QString file = core::Dialogs::current().openFileName(this, tr("Open media file"), QString(),
                                                               openDialogFilter(), &selected);
    if (file.isEmpty()) {
        return;
    }
    openMedia(file);
}

MpvVideoWidget* PlayerPage::videoSurface() {
    // Made on first use and then kept for later files. Where it is not available the result stays
    // null, and openMedia plays without a surface.
    if (!videoSurface_ && MpvVideoWidget::available()) {
        videoSurface_ = new MpvVideoWidget;
        videoSurface_->installEventFilter(this);
        videoPanel_->layout()->addWidget(videoSurface_);
    }
    return videoSurface_;
}

void PlayerPage::openMedia(const QString& fileName) {
    // Clears fileName_ and the key handler as well, so the argument must not be a reference to
    // fileName_, and a handler for the new file has to be set after this call.
    closePlayer();
    fileName_ = fileName;
    player_ = std::make_unique<MpvPlayer>();
    MpvVideoWidget* surface = videoSurface();
    MpvSetup setup;
    // The player is told at its setup whether a surface will draw the video, so the surface has to
    // be asked for before initialise.
    setup.renderVideo = surface != nullptr;
    player_->initialise(setup); // libmpv's codes are not shown; a failed player does nothing
    if (surface && player_->hasHandle()) {
        MpvPlayer* player = player_.get();
        // With a surface, opening the file is left to attach. The callback holds a plain pointer
        // to the player and must not run once that player is destroyed; the file name is captured
        // as a copy.
        surface->attach(*player, [player, fileName] { player->open(fileName); });
    } else {
        player_->open(fileName);
    }
    positionTimer_->start();
    // A changed value comes back through applyVolumeSlider: a volume of 72.6 puts the slider at 72
    // and then sets the player to 72. An unchanged value sends no signal.
    volumeSlider_->setValue(static_cast<int>(player_->volume()));
}

// Can be called with no player open, and again after that. The timer is not stopped here; its
// ticks return early in showPlaybackTime until there is a next player.
void PlayerPage::closePlayer() {
    fileName_.clear();
    keyHandler_ = nullptr;
    if (player_) {
        // The render context goes before the handle it was made on.
        if (videoSurface_) {
            videoSurface_->detach();
        }
        player_->destroy();
        player_.reset();
    }
}

void PlayerPage::passKeysTo(std::function<bool(const QKeyEvent&)> handler) {
    keyHandler_ = std::move(handler);
}

void PlayerPage::connectCommands(controls::CommandDispatcher& commands) {
    commands.setHandler(Command::PlayerOpenMedia, [this] { chooseMediaFile(); });
    for (const Command command :
         {Command::PlayerStop, Command::PlayerPause, Command::PlayerPlay, Command::PlayerMute}) {
        // The command is captured by value, as the loop variable is gone when the handler runs.
        // The handlers also hold the page's address, so they must not be called after the page is
        // deleted.
        commands.setHandler(command, [this, command] { runTransportCommand(command); });
    }
    for (controls::FlatButton* b : {openMediaButton_, playButton_, pauseButton_, stopButton_, muteButton_}) {
        commands.connectButton(b);
    }
}

void PlayerPage::runTransportCommand(Command command) {
    // Without a working player (libmpv missing) the buttons, the mute image included, stay still.
    if (!player_ || !player_->hasHandle()) {
        return;
    }
    switch (command) {
    case Command::PlayerStop:
        player_->stop();
        positionTimer_->stop();
        break;
    case Command::PlayerPause:
        player_->pause();
        break;
    case Command::PlayerPlay:
        player_->resume();
        break;
    case Command::PlayerMute: {
        // The new state is the opposite of what the player reports, not of the image shown. The
        // image then follows the state asked for, without waiting for the player to confirm it.
        const bool muted = !player_->isMuted();
        player_->setMuted(muted);
        muteButton_->setImageIndex(muted ? playerImage::Muted : playerImage::SoundOn);
        muteButton_->update();
        break;
    }
    default:
        break;
    }
}

void PlayerPage::applyVolumeSlider(int value) {
    if (player_) {
        player_->setVolume(value);
    }
}

bool PlayerPage::eventFilter(QObject* watched, QEvent* event) {
    // Keys are offered to the handler before the focused widget sees them. One that neither of
    // them takes travels on to the parent widget, which has this filter too, so the handler can be
    // asked more than once for the same key press.
    if (event->type() == QEvent::KeyPress && keyHandler_) {
        // A copy: the handler may open the next file, which drops the page's one.
        const std::function<bool(const QKeyEvent&)> handler = keyHandler_;
        bool taken = false;
        // taken is set only when the handler returns, so one that fails does not count as having
        // taken the key.
        core::reportFailures([&] { taken = handler(*static_cast<QKeyEvent*>(event)); });
        if (taken) {
            // This stops the event, so an arrow key the handler used does not move a focused
            // slider as well.
            return true;
        }
    }
    if (watched == positionSlider_ && event->type() == QEvent::MouseButtonRelease) {
        // After the slider has taken the release, so a click on the groove seeks to where it went.
        QMetaObject::invokeMethod(this, &PlayerPage::seekToSlider, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

void PlayerPage::seekToSlider() {
    // The call comes from the event queue, and the player may have been closed since the mouse was
    // released.
    if (player_) {
        player_->seek(positionSlider_->value(), false);
    }
}

void PlayerPage::showPlaybackTime() {
    if (!player_) {
        return;
    }
    const double position = player_->position();
    const double duration = player_->duration();
    currentTimeLabel_->setText(playerTimeText(position));
    totalTimeLabel_->setText(playerTimeText(duration));
    // The maximum is set before the value, which the slider cuts to its range: with the range
    // still 0 to 0, a position of 12 would end up as 0.
    positionSlider_->setMaximum(playerSliderSteps(duration));
    // Not under the user's hand: the release seeks to where it was dragged.
    if (!positionSlider_->isSliderDown()) {
        // Seeking depends on the mouse release and not on the slider's value, so this update does
        // not send the player a seek at every tick.
        positionSlider_->setValue(playerSliderSteps(position));
    }
}

} // namespace lumeno::media

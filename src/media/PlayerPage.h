#pragma once

#include "MpvPlayer.h"
#include "controls/Command.h"
#include "controls/ImageList.h"

#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

class QKeyEvent;
class QLabel;
class QSlider;

namespace lumeno::controls {
class CommandDispatcher;
class FlatButton;
} // namespace lumeno::controls

namespace lumeno::media {

class MpvVideoWidget;

// The media player page: the video panel (libmpv's render API draws into an OpenGL widget on it), the open
// and transport buttons (stop, pause, play and mute, tagged with their `controls::Command`s and run through
// the window's dispatcher), the position and volume sliders and the time labels, which a one-second timer
// fills from the player's cache. It holds at most one player, made anew for every file.
class PlayerPage : public QWidget {
    Q_OBJECT
public:
    explicit PlayerPage(QWidget* parent = nullptr);
    ~PlayerPage() override;

    // Destroys the current player, makes and initialises a new one on the video panel, opens
    // `fileName` in it, starts the timer and shows the new player's volume. A player libmpv
    // cannot give stays without a handle and every control then does nothing.
    void openMedia(const QString& fileName);
    // Destroys the player, if any (the next file, or the main window closing).
    void closePlayer();

    // The file opened last; empty before the first and after closePlayer.
    const QString& fileName() const { return fileName_; }
    // Until the next file is opened (or the player closed), key presses anywhere on the page go to
    // `handler` first, which returns whether it took them: a walk through a folder that reached
    // this file goes on past it with its own keys, as if the video were one more picture.
    void passKeysTo(std::function<bool(const QKeyEvent&)> handler);

    // Connects the page's buttons to `commands` and puts their handlers in its table.
    void connectCommands(controls::CommandDispatcher& commands);

    // The current player; nullptr before the first file.
    MpvPlayer* player() const { return player_.get(); }

    // The open dialog's filters, the second (supported formats) preselected.
    static QString openDialogFilter();
    static QString supportedFormatsFilter();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    controls::FlatButton* addButton(const char* name, controls::Command command, int image,
                                    const QString& hint);
    void chooseMediaFile();
    void runTransportCommand(controls::Command command);
    void applyVolumeSlider(int value);
    void seekToSlider();
    void showPlaybackTime();
    MpvVideoWidget* videoSurface();

    controls::ImageList images_;
    QString fileName_;
    std::function<bool(const QKeyEvent&)> keyHandler_;
    QWidget* videoPanel_ = nullptr;
    // Made with the first video: an OpenGL widget turns its whole window to OpenGL composition.
    MpvVideoWidget* videoSurface_ = nullptr;
    QWidget* controlBar_ = nullptr;
    controls::FlatButton* openMediaButton_ = nullptr;
    controls::FlatButton* playButton_ = nullptr;
    controls::FlatButton* pauseButton_ = nullptr;
    controls::FlatButton* stopButton_ = nullptr;
    controls::FlatButton* muteButton_ = nullptr;
    QSlider* positionSlider_ = nullptr;
    QLabel* currentTimeLabel_ = nullptr;
    QLabel* totalTimeLabel_ = nullptr;
    QSlider* volumeSlider_ = nullptr;
    QTimer* positionTimer_ = nullptr;
    std::unique_ptr<MpvPlayer> player_;
};

} // namespace lumeno::media

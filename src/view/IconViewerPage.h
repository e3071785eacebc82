#pragma once

#include "core/NewestWork.h"
#include "imaging/codecs/IconContainer.h"

#include <QByteArray>
#include <QImage>
#include <QWidget>
#include <functional>
#include <vector>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace lumeno::controls {
class LoadingNote;
}

namespace lumeno::view {

// The icon viewer: every icon of a program file, library or icon file in a grid, the one clicked
// previewed, and that icon saved as an icon file with all of its images.
class IconViewerPage : public QWidget {
    Q_OBJECT
public:
    explicit IconViewerPage(QWidget* parent = nullptr);

    // Reads the icons of `path` on a worker; then replaces the list, the count and the file label
    // with them (none when it holds none) and asks to be shown; the preview keeps the icon last
    // clicked. A newer load supersedes one still running.
    void loadIconsFromFile(const QString& path);
    // How a file's icons are read on the worker (IconContainer::fromFile; tests put in one they
    // hold until they release it).
    using IconRead = std::function<imaging::codecs::IconContainer(const QString&)>;
    void setIconRead(IconRead read) { readIconFile_ = std::move(read); }
    // Whether the icons of a file asked for are still being read.
    bool isLoading() const { return reading_.isBusy(); }
    // Open: chooses a file and loads it.
    void openFile();
    // Save: writes the previewed icon to the name chosen, as entered; nothing when none is.
    void saveIcon();

    static QString openDialogFilter();
    static QString saveDialogFilter();

signals:
    // The page wants to be the one shown.
    void showRequested();

private:
    // One icon of a file: as drawn in the list and as an icon file with all of its images.
    struct ReadIcon {
        QImage drawn;
        QByteArray file;
    };
    struct ReadIcons {
        QString path;
        std::vector<ReadIcon> icons;
    };
    static ReadIcons readIcons(const IconRead& read, const QString& path,
                               const core::NewestWork<ReadIcons>::Superseded& superseded);
    void showIcons(ReadIcons read);
    void previewClickedIcon(QListWidgetItem* item);

    QListWidget* iconList_ = nullptr;
    QLabel* iconPreviewCaption_ = nullptr;
    QLabel* iconPreview_ = nullptr;
    QPushButton* openIconFileButton_ = nullptr;
    QPushButton* saveIconButton_ = nullptr;
    QLabel* iconCountCaption_ = nullptr;
    QLabel* iconCountLabel_ = nullptr;
    QLabel* iconIndexCaption_ = nullptr;
    QLabel* iconIndexLabel_ = nullptr;
    QLabel* iconFileCaption_ = nullptr;
    QLabel* iconFileLabel_ = nullptr;
    QByteArray previewedIcon_;    // the clicked icon as an icon file, for Save
    std::vector<ReadIcon> icons_; // of the file listed
    controls::LoadingNote* loadingNote_ = nullptr;
    core::NewestWork<ReadIcons> reading_{this};
    IconRead readIconFile_ = &imaging::codecs::IconContainer::fromFile;
};

} // namespace lumeno::view

#pragma once

#include <QByteArray>
#include <QWidget>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace lumeno::view {

// The icon viewer: every icon of a program file, library or icon file in a grid, the one clicked
// previewed, and that icon saved as an icon file with all of its images.
class IconViewerPage : public QWidget {
    Q_OBJECT
public:
    explicit IconViewerPage(QWidget* parent = nullptr);

    // Replaces the list, the count and the file label with the icons of `path` (none when it
    // holds none) and asks to be shown; the preview keeps the icon last clicked.
    void loadIconsFromFile(const QString& path);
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
    QByteArray previewedIcon_; // the clicked icon as an icon file, for Save
};

} // namespace lumeno::view

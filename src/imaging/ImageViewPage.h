#pragma once

#include <QWidget>

class QListView;
class QFileSystemModel;
class QStackedWidget;

namespace lumeno::imaging {

class PictureView;
class SpriteAnimation;

// The image view page `TS_ImgView`: the picture area with the still picture and the animation
// control over it, and the side bar with the folder's file list.
class ImageViewPage : public QWidget {
    Q_OBJECT
public:
    explicit ImageViewPage(QWidget* parent = nullptr);

    // Points the side bar's file list at `folder`, showing files with the given extensions
    // (upper-case keys such as ".JPG").
    void setSideBarFolder(const QString& folder, const QStringList& extensionKeys);
    QString sideBarFolder() const;

    QWidget* Panel17;
    QWidget* Panel29;
    QWidget* ImgViewSideBar;
    QStackedWidget* Notebook1;
    QListView* ShellListView2;
    QWidget* ScrollBox1;
    PictureView* Image8;
    SpriteAnimation* BGRASpriteAnimation1;

signals:
    // A file chosen in the side bar's list.
    void sideBarFileChosen(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QFileSystemModel* sideBarModel_;
};

} // namespace lumeno::imaging

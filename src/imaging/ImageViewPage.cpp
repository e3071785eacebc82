/*
 * Builds a page of nested panels: a fixed bar on top and, below it, a side bar beside the picture
 * area. The picture and animation widgets share that area without a layout, so an event filter on
 * ScrollBox1 resizes both. The side bar lists files through a file system model, which
 * setSideBarFolder narrows to a folder and a set of extensions. A click in the list leaves the
 * page only as the sideBarFileChosen signal with the file's path.
 */
#include "ImageViewPage.h"

#include "PictureView.h"
#include "SpriteAnimation.h"

#include <QEvent>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QListView>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace lumeno::imaging {

namespace {

// A plain QWidget does not fill its own background, so the palette colour shows only with
// auto-fill on.
void paint(QWidget* w, QColor colour) {
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, colour);
    w->setPalette(pal);
}

} // namespace

// Members are initialised in their declared order, so Panel29, ImgViewSideBar and ScrollBox1 must
// stay declared before the widgets that take them as parent. ShellListView2 starts without a
// parent and gets one when it joins fileLayout.
ImageViewPage::ImageViewPage(QWidget* parent)
    : QWidget(parent), Panel17(new QWidget(this)), Panel29(new QWidget(this)), ImgViewSideBar(new QWidget(Panel29)),
      Notebook1(new QStackedWidget(ImgViewSideBar)), ShellListView2(new QListView), ScrollBox1(new QWidget(Panel29)),
      Image8(new PictureView(ScrollBox1)), BGRASpriteAnimation1(new SpriteAnimation(ScrollBox1)),
      sideBarModel_(new QFileSystemModel(this)) {
    setObjectName(QStringLiteral("TS_ImgView"));
    Panel17->setObjectName(QStringLiteral("Panel17"));
    Panel29->setObjectName(QStringLiteral("Panel29"));
    ImgViewSideBar->setObjectName(QStringLiteral("ImgViewSideBar"));
    Notebook1->setObjectName(QStringLiteral("Notebook1"));
    ShellListView2->setObjectName(QStringLiteral("ShellListView2"));
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    Image8->setObjectName(QStringLiteral("Image8"));
    BGRASpriteAnimation1->setObjectName(QStringLiteral("BGRASpriteAnimation1"));

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    Panel17->setFixedHeight(32);
    paint(Panel17, QColor(0x35, 0x35, 0x35));
    page->addWidget(Panel17);
    paint(Panel29, Qt::black);
    page->addWidget(Panel29, 1);

    auto* body = new QHBoxLayout(Panel29);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    body->addWidget(ImgViewSideBar);
    body->addWidget(ScrollBox1, 1);
    // While hidden, the side bar takes no room in the layout and ScrollBox1 has the full width.
    ImgViewSideBar->hide();
    ImgViewSideBar->setFixedWidth(226);
    auto* side = new QVBoxLayout(ImgViewSideBar);
    side->setContentsMargins(0, 0, 0, 0);
    side->addWidget(Notebook1);
    for (const char* name : {"Page1", "Page2", "Page3"}) {
        auto* p = new QWidget;
        p->setObjectName(QLatin1String(name));
        Notebook1->addWidget(p);
    }
    // Index 2 is "Page3". The stack opens on index 0, so the file list appears only once the
    // current page is switched.
    auto* filePage = Notebook1->widget(2);
    auto* fileLayout = new QVBoxLayout(filePage);
    fileLayout->setContentsMargins(0, 0, 0, 0);
    fileLayout->addWidget(ShellListView2);

    sideBarModel_->setFilter(QDir::Files | QDir::NoDotAndDotDot);
    // Files that match no mask are left out of the list instead of being shown greyed.
    sideBarModel_->setNameFilterDisables(false);
    ShellListView2->setModel(sideBarModel_);
    connect(ShellListView2, &QListView::clicked, this,
            [this](const QModelIndex& index) { emit sideBarFileChosen(sideBarModel_->filePath(index)); });

    paint(ScrollBox1, QColor(0x35, 0x35, 0x35));
    paint(BGRASpriteAnimation1, QColor(0x35, 0x35, 0x35));
    BGRASpriteAnimation1->hide();
    ScrollBox1->installEventFilter(this);
}

bool ImageViewPage::eventFilter(QObject* watched, QEvent* event) {
    // Both the still picture and the animation fill the picture area.
    if (watched == ScrollBox1 && event->type() == QEvent::Resize) {
        Image8->setGeometry(ScrollBox1->rect());
        BGRASpriteAnimation1->setGeometry(ScrollBox1->rect());
    }
    // The resize is only observed: passing it on lets ScrollBox1 still handle it.
    return QWidget::eventFilter(watched, event);
}

void ImageViewPage::setSideBarFolder(const QString& folder, const QStringList& extensionKeys) {
    QStringList masks;
    for (const QString& key : extensionKeys) {
        // The key ".JPG" gives the masks "*.JPG" and "*.jpg".
        masks << QLatin1Char('*') + key << QLatin1Char('*') + key.toLower();
    }
    sideBarModel_->setNameFilters(masks);
    // setRootPath returns the folder's index in the model. Without rooting the view there, the
    // list would start at the top of the file system.
    ShellListView2->setRootIndex(sideBarModel_->setRootPath(folder));
}

QString ImageViewPage::sideBarFolder() const {
    return sideBarModel_->rootPath();
}

} // namespace lumeno::imaging

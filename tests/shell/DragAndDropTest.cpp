// Drag and drop with other programs, through Qt's own drag objects: files dropped on the window
// open (the viewer steps through exactly those, a folder goes to the explorer), and the
// explorer's entries and the shown picture drag out as file addresses (text/uri-list).
#include "LoaderWait.h"
#include "ShellFixture.h"
#include "explorer/EntryListModel.h"
#include "explorer/ExplorerPage.h"
#include "explorer/ShellListView.h"
#include "view/ImageViewPage.h"
#include "view/PictureView.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QUrl>

namespace lumeno::test {

namespace {

class DragAndDropTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        frm->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
    }

    // A picture `width` wide in `folder` (made when missing) below the test folder.
    QString picture(const QString& folder, const QString& name, int width) {
        QDir().mkpath(dir.filePath(folder));
        const QString path = dir.filePath(folder + QLatin1Char('/') + name);
        EXPECT_TRUE(cornerPicture(width, 30).save(path, "PNG"));
        return path;
    }

    // Drops `paths` on the window as a file manager does: enter, then drop.
    void drop(const QStringList& paths) {
        QMimeData mime;
        QList<QUrl> urls;
        for (const QString& path : paths) {
            urls << QUrl::fromLocalFile(path);
        }
        mime.setUrls(urls);
        const QPointF at(300, 300);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(frm.get(), &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent dropped(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(frm.get(), &dropped);
        waitForPictures(*frm);
    }

    view::ImageViewPage& viewPage() const { return *child<view::ImageViewPage>(*frm, "imageViewPage"); }
    QString shownName() const { return QFileInfo(state.currentPictureFile).fileName(); }
};

// Presses the left button at `from` in `widget`, moves it far enough to start a drag, and
// returns the addresses the drag offers other programs; the drag is then cancelled, as if the
// user pressed Esc over another program. Empty when no drag started.
QList<QUrl> dragOut(QWidget* widget, QPoint from, QStringList* formats = nullptr) {
    QList<QUrl> offered;
    // The drag object lives until the drag ends (and until the next deferred delete after it).
    auto look = [&] {
        for (QDrag* drag : widget->window()->findChildren<QDrag*>()) {
            if (drag->mimeData() && offered.isEmpty()) {
                offered = drag->mimeData()->urls();
                if (formats) {
                    *formats = drag->mimeData()->formats();
                }
                QDrag::cancel();
            }
        }
    };
    // Where the platform runs a loop of its own while the drag lasts, the look happens inside it.
    QTimer during;
    during.setInterval(20);
    QObject::connect(&during, &QTimer::timeout, look);
    during.start();
    QTest::mousePress(widget, Qt::LeftButton, {}, from);
    // Item views start a drag on the second move with the button held.
    QPoint to = from;
    for (int step = 1; step <= 2 && offered.isEmpty(); ++step) {
        to = from + QPoint(QApplication::startDragDistance() * 3 * step, 4);
        QMouseEvent move(QEvent::MouseMove, QPointF(to), widget->mapToGlobal(QPointF(to)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
        look();
    }
    QTest::mouseRelease(widget, Qt::LeftButton, {}, to);
    during.stop();
    return offered;
}

} // namespace

TEST_F(DragAndDropTest, DroppedFilesAreWhatTheViewerStepsThrough) {
    // Three pictures of two folders, dropped in this order; their folders hold others too.
    const QString first = picture(QStringLiteral("b"), QStringLiteral("y.png"), 41);
    const QString second = picture(QStringLiteral("a"), QStringLiteral("x.png"), 42);
    const QString third = picture(QStringLiteral("b"), QStringLiteral("w.png"), 43);
    picture(QStringLiteral("a"), QStringLiteral("v.png"), 44);
    picture(QStringLiteral("b"), QStringLiteral("z.png"), 45);
    drop({first, dir.filePath(QStringLiteral("gone.png")), second, third});

    EXPECT_EQ(currentPage(), QStringLiteral("imageViewPage"));
    EXPECT_EQ(shownName(), QStringLiteral("y.png"));
    EXPECT_EQ(viewPage().sequence().files(), (QStringList{first, second, third})); // the missing one left out
    const std::pair<Qt::Key, const char*> steps[] = {
        {Qt::Key_Right, "x.png"}, {Qt::Key_Right, "w.png"}, {Qt::Key_Right, "w.png"}, // the end
        {Qt::Key_Left, "x.png"},  {Qt::Key_Home, "y.png"},  {Qt::Key_End, "w.png"},
    };
    for (const auto& [key, shown] : steps) {
        QTest::keyClick(viewPage().pictureView(), key);
        waitForPictures(*frm);
        EXPECT_EQ(shownName(), QLatin1String(shown)) << "after key " << key;
    }
    EXPECT_EQ(state.currentPicture.width(), 43);

    // One file dropped: the viewer steps through its folder, as when it is opened otherwise.
    drop({second});
    EXPECT_EQ(shownName(), QStringLiteral("x.png"));
    QTest::keyClick(viewPage().pictureView(), Qt::Key_Left);
    waitForPictures(*frm);
    EXPECT_EQ(shownName(), QStringLiteral("v.png"));
}

TEST_F(DragAndDropTest, ADroppedFolderOpensInTheExplorer) {
    picture(QStringLiteral("holiday"), QStringLiteral("beach.png"), 40);
    const QString folder = dir.filePath(QStringLiteral("holiday"));
    child<QStackedWidget>(*frm, "pages")->setCurrentWidget(&viewPage());
    drop({folder});
    EXPECT_EQ(currentPage(), QStringLiteral("explorerPage"));
    auto& explorer = *child<explorer::ExplorerPage>(*frm, "explorerPage");
    EXPECT_EQ(explorer.treePath(), folder);
    auto* list = child<explorer::ShellListView>(explorer, "fileList");
    EXPECT_TRUE(spinUntil([&] { return list->captions().contains(QStringLiteral("beach.png")); }));

    // Files with it: the files win, the folder is left out.
    const QString photo = picture(QStringLiteral("other"), QStringLiteral("p.png"), 40);
    drop({folder, photo});
    EXPECT_EQ(currentPage(), QStringLiteral("imageViewPage"));
    EXPECT_EQ(state.currentPictureFile, photo);
}

TEST_F(DragAndDropTest, TheExplorersEntriesDragOutAsFileAddresses) {
    const QString first = picture(QStringLiteral("list"), QStringLiteral("one.png"), 40);
    const QString second = picture(QStringLiteral("list"), QStringLiteral("two.png"), 40);
    auto& explorer = *child<explorer::ExplorerPage>(*frm, "explorerPage");
    child<QStackedWidget>(*frm, "pages")->setCurrentWidget(&explorer);
    explorer.setTreePath(dir.filePath(QStringLiteral("list")));
    auto* list = child<explorer::ShellListView>(explorer, "fileList");
    ASSERT_TRUE(spinUntil([&] { return list->captions().size() == 2; }));
    for (int style : {explorer::ShellListView::Icons, explorer::ShellListView::Details}) {
        list->setViewStyle(style);
        QAbstractItemView* view = list->currentView();
        view->doItemsLayout(); // the icon mode lays its items out late
        view->selectAll();
        const QModelIndex entry = list->model()->indexOf(second);
        const QRect cell = view->visualRect(entry);
        ASSERT_FALSE(cell.isEmpty());
        ASSERT_EQ(view->indexAt(cell.center()).row(), entry.row());
        QStringList formats;
        const QList<QUrl> offered = dragOut(view->viewport(), cell.center(), &formats);
        EXPECT_EQ(offered, (QList<QUrl>{QUrl::fromLocalFile(first), QUrl::fromLocalFile(second)}))
            << "view style " << style;
        EXPECT_TRUE(formats.contains(QStringLiteral("text/uri-list")));
        // Dragging out leaves the files where they are.
        EXPECT_TRUE(QFile::exists(first) && QFile::exists(second));
    }
}

TEST_F(DragAndDropTest, TheShownPictureDragsOutAsItsFile) {
    const QString photo = picture(QStringLiteral("shown"), QStringLiteral("photo.png"), 120);
    frm->openFile(photo, controls::OpenMode::View);
    waitForPictures(*frm);
    view::PictureView* view = viewPage().pictureView();
    ASSERT_TRUE(view->isFit());
    const QPoint centre = view->pictureRect().center();
    EXPECT_EQ(dragOut(view, centre), QList<QUrl>{QUrl::fromLocalFile(photo)});
}

} // namespace lumeno::test

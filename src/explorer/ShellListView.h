#pragma once

#include "ThumbnailMemoryCache.h"

#include <QSet>
#include <QWidget>
#include <memory>

class QAbstractItemView;
class QItemSelectionModel;
class QKeyEvent;
class QListView;
class QModelIndex;
class QStackedWidget;
class QTimer;
class QTreeView;

namespace lumeno::explorer {

class EntryListModel;
class ThumbnailMaker;
class ThumbnailService;

// The memory the list's thumbnails may take unless the settings say otherwise.
inline constexpr int kDefaultThumbnailMemoryMB = 128;

// The explorer's file list: the folders and files of one folder (its root), in one of four view
// styles (1 large icons, 2 small icons, 3 list, 4 details). Several entries can be selected, as
// in a file manager: Ctrl+click, Shift+click, Ctrl+A.
// The two icon styles show pictures as thumbnails unless that is switched off: those on screen
// are asked for first, from the desktop's shared thumbnail cache or made on worker threads; the
// list never waits for them.
class ShellListView : public QWidget {
    Q_OBJECT
public:
    enum ViewStyle { Icons = 1, SmallIcons = 2, List = 3, Details = 4 };

    explicit ShellListView(QWidget* parent = nullptr);
    ~ShellListView() override;

    void setRoot(const QString& folder);
    QString root() const { return root_; }
    // Lists the root again, sorted.
    void refresh();

    void setViewStyle(int style);
    int viewStyle() const { return style_; }

    // The full paths of the selected entries, in list order.
    QStringList selectedPaths() const;
    // The full path of the only selected entry; empty unless exactly one is selected.
    QString singleSelection() const;
    // Selects only the entry at `path` and scrolls it into view.
    void selectPath(const QString& path);
    // The captions in list order, as shown.
    QStringList captions() const;

    // Starts in-place editing of the selected entry's caption.
    void startRename();

    EntryListModel* model() const { return model_; }
    QAbstractItemView* currentView() const;

    // Off, the icon styles show only the toolkit's icons, at their sizes.
    void setThumbnailsShown(bool shown);
    bool thumbnailsShown() const { return thumbnailsShown_; }
    void setThumbnailMemoryBytes(qint64 bytes);
    const ThumbnailMemoryCache& thumbnailMemory() const { return thumbnailMemory_; }
    // Replaces how thumbnails are made (the cache's place, the registry, the decoder), with its
    // own worker threads; 0 threads is one per core.
    void setThumbnailMaker(const ThumbnailMaker& maker, int threads = 0);
    ThumbnailService* thumbnailService();
    // Asks for the thumbnails of the entries on screen, then of a screen's worth on either side;
    // waiting work for any other entry is dropped. Runs by itself shortly after every scroll,
    // resize or listing.
    void requestVisibleThumbnails();
    // `path` was written anew by the program: its thumbnails are made again.
    void forgetThumbnailsOf(const QString& path);
    // The first and last rows on screen in the icon styles; (-1, -1) when none.
    std::pair<int, int> visibleRows() const;

signals:
    void selectionChanged();
    void activated();                    // double-click
    void rightPressed(const QPoint& at); // in this widget's coordinates, after selecting what is there
    void altPressed();
    void pointerMoved();
    void editingStarted();
    void editingEnded();
    void listed();                           // the root's entries have been read
    void rootChanged(const QString& folder); // the list shows another folder
    // Keys pressed in the list (not while a name is edited): Enter, F2, Delete, Backspace, Copy
    // (Ctrl+C).
    void openKeyPressed();
    void renameKeyPressed();
    void deleteKeyPressed();
    void parentKeyPressed();
    void copyKeyPressed();
    // A thumbnail has arrived and is shown (when its entry is on screen).
    void thumbnailArrived(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractItemView* viewOf(QObject* object) const;
    // The list's own keys; true when the key was one of them.
    bool handleKey(const QKeyEvent& key);
    // Selects the entry at a point of the view's viewport, keeping a selection it belongs to;
    // clears the selection on empty space.
    void selectEntryAt(QAbstractItemView* view, const QPoint& inViewport);
    bool showsThumbnails() const;
    void applyIconSizes();
    void scheduleThumbnails();
    void acceptThumbnail(const QString& path, const QImage& thumbnail);

    EntryListModel* model_;
    QItemSelectionModel* selection_;
    QStackedWidget* stack_;
    QListView* iconsView_;
    QTreeView* detailsView_;
    QString root_;
    int style_ = Icons;
    bool editing_ = false; // a name is being edited in place
    bool thumbnailsShown_ = true;
    ThumbnailMemoryCache thumbnailMemory_;
    QSet<QString> thumbnailFailures_; // of the folder shown: not asked for again
    QTimer* thumbnailTimer_;
    std::unique_ptr<ThumbnailService> thumbnails_;
};

} // namespace lumeno::explorer

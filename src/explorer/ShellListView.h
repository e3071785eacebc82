#pragma once

#include <QWidget>

class QAbstractItemView;
class QItemSelectionModel;
class QKeyEvent;
class QListView;
class QModelIndex;
class QStackedWidget;
class QTreeView;

namespace lumeno::explorer {

class EntryListModel;

// The explorer's file list: the folders and files of one folder (its root),
// single selection, in one of four view styles (1 large icons, 2 small icons, 3 list, 4 details).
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

    QStringList selectedPaths() const;
    // The full path of the only selected entry; empty unless exactly one is selected.
    QString singleSelection() const;
    void selectPath(const QString& path);
    // The captions in list order, as shown.
    QStringList captions() const;

    // Starts in-place editing of the selected entry's caption.
    void startRename();

    EntryListModel* model() const { return model_; }
    QAbstractItemView* currentView() const;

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
    // Keys pressed in the list (not while a name is edited): Enter, F2, Delete, Backspace.
    void openKeyPressed();
    void renameKeyPressed();
    void deleteKeyPressed();
    void parentKeyPressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractItemView* viewOf(QObject* object) const;
    // The list's own keys; true when the key was one of them.
    bool handleKey(const QKeyEvent& key);
    // Selects the entry at a point of the view's viewport; clears the selection on empty space.
    void selectEntryAt(QAbstractItemView* view, const QPoint& inViewport);

    EntryListModel* model_;
    QItemSelectionModel* selection_;
    QStackedWidget* stack_;
    QListView* iconsView_;
    QTreeView* detailsView_;
    QString root_;
    int style_ = Icons;
    bool editing_ = false; // a name is being edited in place
};

} // namespace lumeno::explorer

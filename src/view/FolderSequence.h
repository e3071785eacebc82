#pragma once

#include <QString>
#include <QStringList>

namespace lumeno::view {

// The order of the image view's side list, as its file model sorts: names compared by the
// locale without regard to case, runs of digits by their value (IMG_2 before IMG_10); names
// equal that way fall back to a plain comparison, so the order is total. Negative, zero or
// positive.
int compareSideListNames(const QString& a, const QString& b);

// The files of `folder` (not hidden, no folders) whose upper-case extension is one of
// `extensionKeys` (".JPG"), every file when the list is empty, as full paths in the side
// list's order.
QStringList listFolderPictures(const QString& folder, const QStringList& extensionKeys);

enum class Step { Next, Previous, First, Last };

// The index a step leads to from `current` among `count` entries, or -1 when it leads nowhere
// (an empty list, or past an end without wrapping). A current of -1 (the file is not in the
// list) steps as if it stood before the first entry for Next and after the last for Previous.
int stepIndex(int current, int count, Step step, bool wrap);

// The pictures of one folder and the one the view stands on. The file stood on may leave the
// folder (deleted or renamed elsewhere); steps then go from the place it had in the order.
// Instead of a folder, the list may be files the user chose together (dropped on the window,
// say), in their order, wherever they are.
class FolderSequence {
public:
    // Lists `folder` afresh; the position is lost.
    void setFolder(const QString& folder, const QStringList& extensionKeys);
    // The chosen files, in this order, as the list; the position is lost. Standing on one of
    // them keeps the list; standing on any other file goes back to that file's folder.
    void setChosenFiles(const QStringList& files);
    bool holdsChosenFiles() const { return chosen_; }
    // Back to folders: the next file stood on lists its folder.
    void leaveChosenFiles() {
        if (chosen_) {
            chosen_ = false;
            folder_.clear();
        }
    }
    // Stands on `path`: lists its folder anew when it is another folder or the file is not in
    // the list (made since the last listing).
    void standOn(const QString& path, const QStringList& extensionKeys);
    // Lists the folder again (files made, deleted or renamed since), standing on the same file;
    // chosen files that are gone leave the list.
    void refresh();
    // The path a step leads to, empty when none; the position is not moved.
    QString stepTarget(Step step, bool wrap) const;
    // Moves the position to `path` when it is in the list.
    void moveTo(const QString& path);
    // Takes a deleted file out of the list and returns the one to show instead: the one after
    // it, else the one before it; empty when none is left.
    QString remove(const QString& path);

    const QString& folder() const { return folder_; }
    const QStringList& files() const { return files_; }
    int currentIndex() const { return current_; }
    int count() const { return static_cast<int>(files_.size()); }
    QString currentFile() const { return current_ >= 0 ? files_.at(current_) : QString(); }

private:
    QString stepFromGap(Step step, bool wrap) const;

    QString folder_;
    QStringList keys_;
    QStringList files_;
    int current_ = -1;
    QString standing_; // the file stood on, also once it is gone from the list
    bool chosen_ = false;
    int chosenGap_ = 0; // among chosen files, the place the file stood on had
};

} // namespace lumeno::view

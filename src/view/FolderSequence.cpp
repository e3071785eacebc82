/*
 * Keeps a list of picture files with a position in it and works out where a step leads. The list
 * is either a folder's, sorted by compareSideListNames(), or chosen files in their given order.
 * current_ is the index and standing_ the path stood on; after refresh() the index may be -1 while
 * the path remains, and next and previous then start from the gap. stepTarget() just names a file,
 * so the caller has to follow it with standOn() or moveTo().
 */
#include "FolderSequence.h"

#include "imaging/FileBytes.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace lumeno::view {

int compareSideListNames(const QString& a, const QString& b) {
    // The comparison the side list's file model sorts its names with.
    thread_local const QCollator collator = [] {
        QCollator c;
        c.setNumericMode(true);
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    if (const int byCollator = collator.compare(a, b)) {
        return byCollator;
    }
    // "A.jpg" and "a.jpg" are equal to the collator; this puts "A.jpg" first.
    return a.compare(b);
}

// The paths are absolute only if `folder` is, and moveTo() and remove() look for absolute ones.
QStringList listFolderPictures(const QString& folder, const QStringList& extensionKeys) {
    const QDir dir(folder);
    QStringList names = dir.entryList(QDir::Files | QDir::NoDotAndDotDot);
    if (!extensionKeys.isEmpty()) {
        names.removeIf([&extensionKeys](const QString& name) {
            return !extensionKeys.contains(imaging::extensionKey(name), Qt::CaseInsensitive);
        });
    }
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return compareSideListNames(a, b) < 0; });
    QStringList paths;
    paths.reserve(names.size());
    for (const QString& name : names) {
        paths << dir.filePath(name);
    }
    return paths;
}

int stepIndex(int current, int count, Step step, bool wrap) {
    if (count <= 0) {
        return -1;
    }
    switch (step) {
    case Step::First:
        return 0;
    case Step::Last:
        return count - 1;
    case Step::Next:
        if (current < 0) {
            return 0;
        }
        if (current + 1 < count) {
            return current + 1;
        }
        // With 5 entries, Next from 4 gives 0 when wrapping and -1 otherwise. A single entry does
        // not wrap onto itself.
        return wrap && count > 1 ? 0 : -1;
    case Step::Previous:
        if (current < 0) {
            return count - 1;
        }
        if (current > 0) {
            return current - 1;
        }
        return wrap && count > 1 ? count - 1 : -1;
    }
    return -1;
}

void FolderSequence::setFolder(const QString& folder, const QStringList& extensionKeys) {
    chosen_ = false;
    folder_ = folder;
    keys_ = extensionKeys;
    files_ = listFolderPictures(folder, extensionKeys);
    current_ = -1;
    standing_.clear();
}

void FolderSequence::setChosenFiles(const QStringList& files) {
    chosen_ = true;
    folder_.clear();
    files_.clear();
    for (const QString& file : files) {
        const QString absolute = QFileInfo(file).absoluteFilePath();
        // A file given twice keeps its first place; a second entry could not be reached by
        // indexOf().
        if (!files_.contains(absolute)) {
            files_ << absolute;
        }
    }
    current_ = -1;
    standing_.clear();
}

void FolderSequence::standOn(const QString& path, const QStringList& extensionKeys) {
    const QFileInfo info(path);
    const QString absolute = info.absoluteFilePath();
    if (chosen_ && files_.contains(absolute)) {
        // The chosen files stay the list; the folder is the shown file's, for its watch.
        folder_ = info.absolutePath();
        keys_ = extensionKeys;
        moveTo(absolute);
        return;
    }
    const QString folder = info.absolutePath();
    // The last test also catches a file beside the chosen ones, whose folder may already be in
    // folder_.
    if (folder != folder_ || extensionKeys != keys_ || !files_.contains(absolute)) {
        setFolder(folder, extensionKeys);
    }
    // If the new listing lacks the file as well, this changes nothing and the position stays at
    // -1.
    moveTo(absolute);
}

void FolderSequence::refresh() {
    if (chosen_) {
        // Chosen files have no order by name; a gone one's place is where it stood.
        if (current_ >= 0) {
            // Taken before the removal, and kept by later refreshes while the file is gone. With
            // A, B, C and B gone from place 1, Next finds C at 1 and Previous finds A at 0.
            chosenGap_ = current_;
        }
        files_.removeIf([](const QString& file) { return !QFileInfo::exists(file); });
    } else if (folder_.isEmpty()) {
        return;
    } else {
        files_ = listFolderPictures(folder_, keys_);
    }
    // standing_ is kept when the index becomes -1, so a file that comes back is found again by the
    // next refresh.
    current_ = static_cast<int>(files_.indexOf(standing_));
}

QString FolderSequence::stepTarget(Step step, bool wrap) const {
    if (current_ < 0 && !standing_.isEmpty() && (step == Step::Next || step == Step::Previous)) {
        return stepFromGap(step, wrap);
    }
    const int index = stepIndex(current_, count(), step, wrap);
    // A step onto the current file, such as First on the first one, counts as leading nowhere.
    return index < 0 || index == current_ ? QString() : files_.at(index);
}

QString FolderSequence::stepFromGap(Step step, bool wrap) const {
    // The files on either side of the place the gone file's name had in the order.
    const QString name = QFileInfo(standing_).fileName();
    const auto after = std::find_if(files_.cbegin(), files_.cend(), [&name](const QString& file) {
        return compareSideListNames(QFileInfo(file).fileName(), name) > 0;
    });
    // With a1, a3, a5 listed and a2 gone, the gap is 1: Next gives a3, Previous a1. The saved
    // place is limited to the count because the chosen list may have shrunk.
    const int gap = chosen_ ? std::min(chosenGap_, count()) : static_cast<int>(after - files_.cbegin());
    int index = step == Step::Next ? gap : gap - 1;
    if (index < 0 || index >= count()) {
        if (!wrap || files_.isEmpty()) {
            return {};
        }
        index = step == Step::Next ? 0 : count() - 1;
    }
    return files_.at(index);
}

// A path outside the list leaves both the index and standing_ as they were.
void FolderSequence::moveTo(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const qsizetype index = files_.indexOf(absolute);
    if (index >= 0) {
        current_ = static_cast<int>(index);
        standing_ = absolute;
    }
}

QString FolderSequence::remove(const QString& path) {
    const qsizetype index = files_.indexOf(QFileInfo(path).absoluteFilePath());
    if (index < 0) {
        return currentFile();
    }
    files_.removeAt(index);
    if (files_.isEmpty()) {
        current_ = -1;
        standing_.clear();
        return {};
    }
    // The following file has moved up to `index`. Removing C from A, B, C gives min(2, 1) = 1,
    // which is B.
    current_ = static_cast<int>(std::min<qsizetype>(index, files_.size() - 1));
    standing_ = files_.at(current_);
    return files_.at(current_);
}

} // namespace lumeno::view

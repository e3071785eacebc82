#pragma once

#include "EditHistory.h"
#include "imaging/PictureEdits.h"

#include <QImage>
#include <QObject>
#include <QString>

class QWidget;

namespace lumeno::view {

class PictureView;

// The edits of the shown picture until it is left: each edit applied to the picture the view
// shows, undo and redo through the history (the picture as opened with the remaining edits
// applied again), saving them into the file, and the question on leaving an edited picture.
// The pixel work runs off the user-interface thread.
class PictureEditing : public QObject {
    Q_OBJECT
public:
    // `picture` is the page's working picture, `view` shows it, `window` parents the questions.
    PictureEditing(QImage& picture, PictureView& view, QWidget& window, QObject* parent = nullptr);

    // A new picture is shown (or the shown one replaced by a paste): nothing to undo.
    void pictureReplaced();

    // Applies `edit` to the shown picture; false when there is no picture or it failed (reported).
    bool edit(const imaging::PictureEdit& edit);
    bool undo();
    bool redo();
    // Back to the picture as it was opened.
    void discard();

    // Whether the shown picture differs from its file's (turns that add up to none do not count).
    bool isEdited() const;
    bool canUndo() const { return history_.canUndo(); }
    bool canRedo() const { return history_.canRedo(); }
    const imaging::PictureEdits& edits() const { return history_.edits(); }

    // Writes the edits into `path` (see saveEditsInPlace); afterwards the file is the picture and
    // nothing is left to undo. True when written.
    bool save(const QString& path, const QString& cfgFile);

    // Before the edited picture of `path` is left: asks whether to save, discard or stay. True
    // when the picture may be left (saved, discarded, or not edited).
    bool mayLeave(const QString& path, const QString& cfgFile);

signals:
    // The history changed: undo, redo and save may have become possible or not.
    void changed();
    // `path` now holds the saved edits.
    void saved(const QString& path);

private:
    bool show(const std::function<QImage()>& make);

    QImage* picture_;
    PictureView* view_;
    QWidget* window_;
    QImage opened_; // the picture as it was opened, kept from the first edit on
    EditHistory<imaging::PictureEdit> history_;
};

} // namespace lumeno::view

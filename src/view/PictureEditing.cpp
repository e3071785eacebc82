/*
 * Keeps the working picture, the view and the edit history in step. An edit or a redo computes one
 * step from the current picture, while an undo replays the remaining edits on the picture as
 * opened, so no intermediate pictures are stored. All three go through show(), which replaces the
 * picture only once the new pixels exist, and emit changed() last.
 */
#include "PictureEditing.h"

#include "BusyWork.h"
#include "InPlaceSaving.h"
#include "PictureView.h"
#include "core/Dialogs.h"
#include "core/ErrorReport.h"

#include <QFileInfo>

namespace lumeno::view {

PictureEditing::PictureEditing(QImage& picture, PictureView& view, QWidget& window, QObject* parent)
    : QObject(parent), picture_(&picture), view_(&view), window_(&window) {
    setObjectName(QStringLiteral("pictureEditing"));
}

// Judges the net effect, not the number of edits: a left turn followed by a right turn yields an
// identity plan and counts as unedited, although both can still be undone. Edits without a
// lossless plan count as edited.
bool PictureEditing::isEdited() const {
    if (!history_.isEdited()) {
        return false;
    }
    const std::optional<imaging::LosslessPlan> plan = imaging::losslessPlan(history_.edits(), opened_.size());
    return !plan || !plan->isIdentity();
}

void PictureEditing::pictureReplaced() {
    // Read before clear() wipes it, so that changed() is emitted only if there was something to
    // undo or redo.
    const bool had = history_.isEdited() || history_.canRedo();
    history_.clear();
    opened_ = QImage();
    if (had) {
        emit changed();
    }
}

// On a failure or a null result both picture and view stay as they were, so undo() and redo() only
// have to put the history back.
bool PictureEditing::show(const std::function<QImage()>& make) {
    QImage made;
    if (const std::optional<QString> failure =
            runWhileBusy(window_, tr("Working..."), [&made, &make] { made = make(); })) {
        core::reportError(*failure);
        return false;
    }
    if (made.isNull()) {
        return false;
    }
    *picture_ = made;
    // The view's copy, so a later edit of the working picture never changes what is drawn.
    view_->setPicture(made.copy());
    return true;
}

bool PictureEditing::edit(const imaging::PictureEdit& edit) {
    if (picture_->isNull()) {
        return false;
    }
    // An empty history means that the working picture is still the opened one. After undoing
    // everything, canRedo() holds and `opened_` is already right.
    if (!history_.isEdited() && !history_.canRedo()) {
        opened_ = *picture_;
    }
    const QImage before = *picture_;
    if (!show([&before, &edit] { return imaging::applyEdit(before, edit); })) {
        return false;
    }
    // Recorded only after the pixels were made, so a failed edit leaves no entry behind.
    history_.add(edit);
    emit changed();
    return true;
}

bool PictureEditing::undo() {
    if (!history_.undo()) {
        return false;
    }
    // The history has already stepped back here: of the edits A, B and C, only A and B are applied
    // again.
    const QImage opened = opened_;
    const imaging::PictureEdits edits = history_.edits();
    if (!show([&opened, &edits] { return imaging::applyEdits(opened, edits); })) {
        history_.redo();
        return false;
    }
    emit changed();
    return true;
}

bool PictureEditing::redo() {
    if (!history_.redo()) {
        return false;
    }
    const QImage before = *picture_;
    // The step just restored is the last in the list, and the current picture already contains
    // those before it.
    const imaging::PictureEdit edit = history_.edits().back();
    if (!show([&before, &edit] { return imaging::applyEdit(before, edit); })) {
        history_.undo();
        return false;
    }
    emit changed();
    return true;
}

void PictureEditing::discard() {
    if (history_.canUndo() && !opened_.isNull()) {
        *picture_ = opened_;
        view_->setPicture(opened_.copy());
    }
    pictureReplaced();
}

bool PictureEditing::save(const QString& path, const QString& cfgFile) {
    if (!isEdited() || path.isEmpty()) {
        return false;
    }
    if (!saveEditsInPlace(window_, path, history_.edits(), *picture_, cfgFile)) {
        return false;
    }
    // The file now contains these edits, so keeping them would apply them a second time at the
    // next save.
    history_.clear();
    opened_ = QImage();
    emit changed();
    emit saved(path);
    return true;
}

bool PictureEditing::mayLeave(const QString& path, const QString& cfgFile) {
    if (!isEdited()) {
        return true;
    }
    core::Dialogs::Question question;
    question.title = tr("Edited picture");
    question.text = tr("\"%1\" has edits that are not saved.").arg(QFileInfo(path).fileName());
    question.informativeText = tr("Save them into the file, discard them, or stay on the picture?");
    question.yesText = tr("Save");
    question.noText = tr("Discard");
    question.cancelText = tr("Stay");
    question.offersCancel = true;
    // Return, like Esc, stays: nothing is written or thrown away by a key pressed in passing.
    question.defaultAnswer = core::Dialogs::Answer::Cancel;
    question.escapeAnswer = core::Dialogs::Answer::Cancel;
    switch (core::Dialogs::current().ask(window_, question)) {
    case core::Dialogs::Answer::Yes:
        // A save that failed or was called off returns false, which keeps the user on the picture
        // with the edits intact.
        return save(path, cfgFile);
    case core::Dialogs::Answer::No:
        discard();
        return true;
    default:
        return false;
    }
}

} // namespace lumeno::view

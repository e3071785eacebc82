#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace lumeno::view {

// The undo history of the shown picture's edits, without widgets: the edits done since the
// picture was opened (or last saved into its file) and those undone since, which redo brings
// back until a new edit is done. The picture shown is always the file's picture with `edits()`
// applied in order, so undoing a crop or a resize needs no inverse.
template <typename Edit> class EditHistory {
public:
    // A new edit; the edits undone before it cannot be redone any more.
    void add(Edit edit) {
        done_.push_back(std::move(edit));
        undone_.clear();
    }
    // False when there is nothing to undo (or redo).
    bool undo() {
        if (done_.empty()) {
            return false;
        }
        undone_.push_back(std::move(done_.back()));
        done_.pop_back();
        return true;
    }
    bool redo() {
        if (undone_.empty()) {
            return false;
        }
        done_.push_back(std::move(undone_.back()));
        undone_.pop_back();
        return true;
    }
    // Another picture, or the edits saved into the file: nothing to undo or redo.
    void clear() {
        done_.clear();
        undone_.clear();
    }

    bool canUndo() const { return !done_.empty(); }
    bool canRedo() const { return !undone_.empty(); }
    // Whether the shown picture differs from its file's.
    bool isEdited() const { return !done_.empty(); }
    const std::vector<Edit>& edits() const { return done_; }
    std::size_t undoneCount() const { return undone_.size(); }

private:
    std::vector<Edit> done_;
    std::vector<Edit> undone_; // the last undone at the back
};

} // namespace lumeno::view

#pragma once

#include <QMenu>

namespace lumeno::view {

// The picture's context menu in the image view: Open with, Copy, Rotate left and right, Make
// upright losslessly, Crop, Undo, Save, Delete, Properties, Full screen. The page connects its entries to
// what the tool bar's buttons and the keys already do.
class PictureMenu : public QMenu {
    Q_OBJECT
public:
    explicit PictureMenu(QWidget* parent = nullptr);

    QAction* openWithAction() const { return openWith_; }
    QAction* copyAction() const { return copy_; }
    QAction* rotateLeftAction() const { return rotateLeft_; }
    QAction* rotateRightAction() const { return rotateRight_; }
    QAction* makeUprightAction() const { return makeUpright_; }
    QAction* cropAction() const { return crop_; }
    QAction* undoAction() const { return undo_; }
    QAction* saveAction() const { return save_; }
    QAction* deleteAction() const { return delete_; }
    QAction* propertiesAction() const { return properties_; }
    QAction* fullScreenAction() const { return fullScreen_; }

    // Offers what applies to what is shown: a file for Open with, Delete and Properties, a
    // picture for Copy, the turns and Crop; Full screen is ticked while it is on.
    void offerFor(bool hasFile, bool hasPicture, bool fullScreen);
    // Offers the edits' entries: Undo while there is an edit to undo, Save while the picture
    // differs from its file, Make upright for an unedited JPEG file.
    void offerEdits(bool canUndo, bool edited, bool jpegFile);

private:
    QAction* entry(const char* name, const QString& text);

    QAction* openWith_;
    QAction* copy_;
    QAction* rotateLeft_;
    QAction* rotateRight_;
    QAction* makeUpright_;
    QAction* crop_;
    QAction* undo_;
    QAction* save_;
    QAction* delete_;
    QAction* properties_;
    QAction* fullScreen_;
};

} // namespace lumeno::view

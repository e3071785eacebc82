/*
 * Builds the picture's context menu once and afterwards only changes the state of its entries.
 * Nothing here watches the picture, so the owner has to call offerFor() and offerEdits() with
 * current facts for the menu to be right when it opens.
 */
#include "PictureMenu.h"

#include <QKeySequence>

namespace lumeno::view {

// Each initialiser appends its entry to the menu, and members are initialised in the order the
// class declares them. Moving a declaration in the header therefore moves the entry.
PictureMenu::PictureMenu(QWidget* parent)
    : QMenu(parent), openWith_(entry("openWithEntry", tr("Open with..."))),
      copy_(entry("copyEntry", tr("Copy"))), rotateLeft_(entry("rotateLeftEntry", tr("Rotate left"))),
      rotateRight_(entry("rotateRightEntry", tr("Rotate right"))),
      makeUpright_(entry("makeUprightEntry", tr("Make upright losslessly"))),
      crop_(entry("cropEntry", tr("Crop"))), undo_(entry("undoEntry", tr("Undo"))),
      save_(entry("saveEntry", tr("Save into the file"))), delete_(entry("deleteEntry", tr("Delete"))),
      properties_(entry("propertiesEntry", tr("Properties"))),
      fullScreen_(entry("fullScreenEntry", tr("Full screen"))) {
    setObjectName(QStringLiteral("pictureMenu"));
    // The keys that do the same, shown beside the entries (the viewer handles them itself).
    copy_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    delete_->setShortcut(QKeySequence(Qt::Key_Delete));
    fullScreen_->setShortcut(QKeySequence(Qt::Key_F11));
    rotateLeft_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    rotateRight_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    crop_->setShortcut(QKeySequence(Qt::Key_X));
    undo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    save_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    // With this context a key fires an action only while a widget holding it has the focus, so the
    // entries do not compete with the viewer for the same keys.
    for (QAction* shown : {copy_, delete_, fullScreen_, rotateLeft_, rotateRight_, crop_, undo_, save_}) {
        shown->setShortcutContext(Qt::WidgetShortcut);
    }
    fullScreen_->setCheckable(true);
    // Each separator goes in before the entry named, which makes six groups.
    insertSeparator(copy_);
    insertSeparator(makeUpright_);
    insertSeparator(undo_);
    insertSeparator(delete_);
    insertSeparator(fullScreen_);
}

QAction* PictureMenu::entry(const char* name, const QString& text) {
    QAction* action = addAction(text);
    action->setObjectName(QLatin1String(name));
    return action;
}

void PictureMenu::offerFor(bool hasFile, bool hasPicture, bool fullScreen) {
    for (QAction* fileEntry : {openWith_, delete_, properties_}) {
        fileEntry->setEnabled(hasFile);
    }
    for (QAction* pictureEntry : {copy_, rotateLeft_, rotateRight_, crop_}) {
        pictureEntry->setEnabled(hasPicture);
    }
    fullScreen_->setChecked(fullScreen);
}

// The first two flags can differ: a left and a right turn can be undone but leave nothing to save.
// Make upright works on the stored file and knows nothing of pending edits, so it stays greyed
// until they are gone.
void PictureMenu::offerEdits(bool canUndo, bool edited, bool jpegFile) {
    undo_->setEnabled(canUndo);
    save_->setEnabled(edited);
    makeUpright_->setVisible(jpegFile);
    makeUpright_->setEnabled(jpegFile && !edited);
}

} // namespace lumeno::view

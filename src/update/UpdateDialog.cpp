/*
 * Lays out the update dialog at fixed pixel positions, without a layout manager, through small
 * helpers that create, name and place each child. Closing it is the only outcome the caller sees:
 * the download button runs the given function and then accepts, and the other two buttons reject.
 */
#include "UpdateDialog.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

namespace lumeno::update {
namespace {

template <class W> W* place(QWidget* parent, const char* name, int left, int top) {
    auto* w = new W(parent);
    w->setObjectName(QLatin1String(name));
    w->move(left, top);
    return w;
}

// No layout sizes the label, so it must be fitted to its text here or longer texts would be cut
// off.
QLabel* label(QWidget* parent, const char* name, const QString& text, int left, int top) {
    auto* l = place<QLabel>(parent, name, left, top);
    l->setText(text);
    l->adjustSize();
    return l;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, int left) {
    auto* b = place<QPushButton>(parent, name, left, 252);
    b->setText(text);
    // 75 pixels as designed, wider when a longer caption needs it.
    b->resize(std::max(75, b->fontMetrics().horizontalAdvance(text) + 16), 25);
    // Without this, a push button in a QDialog can be pressed by the Enter key even when it does
    // not have the focus.
    b->setAutoDefault(false);
    return b;
}

} // namespace

UpdateDialog::UpdateDialog(const QString& version, const QString& notes, std::function<void()> download,
                           QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("UpdateDialog"));
    setWindowTitle(tr("Update"));
    setModal(true);
    setGeometry(100, 100, 500, 300);
    setFixedSize(500, 300);

    label(this, "headerLabel", tr("An update is available."), 24, 16);
    label(this, "versionCaption", tr("Version:"), 24, 35);
    label(this, "versionLabel", version, 100, 35);
    label(this, "whatsNewCaption", tr("Whats new?"), 24, 56);
    auto* notesBox = place<QPlainTextEdit>(this, "notesBox", 24, 78);
    notesBox->resize(457, 134);
    notesBox->setReadOnly(true);
    notesBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Set as plain text, so markup in the notes appears literally.
    notesBox->setPlainText(notes);
    label(this, "questionLabel", tr("Would you like to download and install this update?"), 24, 216);
    auto* downloadButton = button(this, "downloadButton", tr("Download"), 24);
    auto* noButton = button(this, "noButton", tr("No"), 320);
    auto* cancelButton = button(this, "cancelButton", tr("Cancel"), 401);
    // A longer caption widens its button; No and Cancel stay against the right edge.
    cancelButton->move(476 - cancelButton->width(), cancelButton->y());
    // Cancel must already be in its final place, because No is measured from it. At 75 pixels each
    // they land on 401 and 320; a Cancel button of 95 pixels sits at 381 and pushes No to 300.
    noButton->move(cancelButton->x() - 6 - noButton->width(), noButton->y());

    // The function runs before accept(), so a message it shows appears while the dialog is still
    // open; the dialog then closes whatever came of it.
    connect(downloadButton, &QPushButton::clicked, this, [this, download = std::move(download)] {
        if (download) {
            download();
        }
        accept();
    });
    connect(noButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

} // namespace lumeno::update

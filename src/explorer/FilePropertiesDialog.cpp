/*
 * Shows what QFileInfo knows of one path as a form of selectable texts with a Close button. The
 * constructor reads everything once and fills the rows, so an open window does not follow later
 * changes of the file. The free function at the end opens it without blocking and leaves its
 * deletion to closing.
 */
#include "FilePropertiesDialog.h"

#include "EntryOrder.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QMimeDatabase>
#include <QVBoxLayout>

namespace lumeno::explorer {

namespace {

// Nine characters in the order of "ls -l", without its leading type letter: mode 0644 gives
// "rw-r--r--".
QString permissionText(QFile::Permissions p) {
    auto bit = [p](QFile::Permission flag, char c) { return (p & flag) ? QLatin1Char(c) : QLatin1Char('-'); };
    QString text;
    text += bit(QFile::ReadOwner, 'r');
    text += bit(QFile::WriteOwner, 'w');
    text += bit(QFile::ExeOwner, 'x');
    text += bit(QFile::ReadGroup, 'r');
    text += bit(QFile::WriteGroup, 'w');
    text += bit(QFile::ExeGroup, 'x');
    text += bit(QFile::ReadOther, 'r');
    text += bit(QFile::WriteOther, 'w');
    text += bit(QFile::ExeOther, 'x');
    return text;
}

// The label is made without a parent; the form's layout hands it to the dialog. The object name
// lets a single value be found from outside.
QLabel* value(const QString& text, const char* name) {
    auto* label = new QLabel(text);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

FilePropertiesDialog::FilePropertiesDialog(const QString& path, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FilePropertiesDialog"));
    const QFileInfo info(path);
    setWindowTitle(info.fileName() + tr(" Properties"));
    const QLocale locale;
    auto* form = new QFormLayout;
    form->addRow(tr("Name:"), value(info.fileName(), "nameValue"));
    form->addRow(tr("Folder:"), value(info.absolutePath(), "folderValue"));
    QString type = info.isDir() ? tr("Folder") : QMimeDatabase().mimeTypeForFile(info).comment();
    form->addRow(tr("Type:"), value(type, "typeValue"));
    // A folder gets no size row, since QFileInfo would give the size of the directory entry and
    // not of its contents.
    if (!info.isDir()) {
        form->addRow(
            tr("Size:"),
            value(sizeText(info.size()) + tr(" (%1 bytes)").arg(locale.toString(info.size())), "sizeValue"));
    }
    // An invalid time becomes an empty text; the creation time is invalid where the file system
    // does not record one.
    auto date = [&locale](const QDateTime& when) {
        return when.isValid() ? locale.toString(when, QLocale::LongFormat) : QString();
    };
    form->addRow(tr("Created:"), value(date(info.birthTime()), "createdValue"));
    form->addRow(tr("Modified:"), value(date(info.lastModified()), "modifiedValue"));
    form->addRow(tr("Accessed:"), value(date(info.lastRead()), "accessedValue"));
    form->addRow(tr("Permissions:"), value(permissionText(info.permissions()), "permissionsValue"));
    form->addRow(tr("Owner:"), value(info.owner(), "ownerValue"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // A Close button has the reject role, so its click arrives as rejected().
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

FilePropertiesDialog* showFileProperties(const QString& path, QWidget* parent) {
    auto* dialog = new FilePropertiesDialog(path, parent);
    // The returned pointer dangles once the user has closed the window, so a caller that keeps it
    // needs a QPointer.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    return dialog;
}

} // namespace lumeno::explorer

/*
 * Lays out a fixed set of labels and two read-only edits and fills them from a QuickInfo. The
 * widgets themselves hold the shown values: showQuickInfo writes them and shown reads them back,
 * with no separate copy. A file or a table of tags is first turned into a QuickInfo and then takes
 * the same path through showQuickInfo. The picture kind is not part of QuickInfo, so it is left
 * alone by that path and emptied by clear.
 */
#include "QuickInfoPanel.h"

#include "ExifReader.h"
#include "ExifTablePage.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

namespace lumeno::explorer {

namespace {

// The parent owns the label, so nobody has to delete it. The object name lets style sheets and
// findChild reach it.
QLabel* namedLabel(QWidget* parent, const char* name, const QString& text = QString()) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// A fixed icon beside a value; it never changes with the values.
QLabel* iconLabel(QWidget* parent, const char* name, const QString& hint, QStyle::StandardPixmap icon) {
    auto* label = namedLabel(parent, name);
    label->setToolTip(hint);
    // The pixmap is taken from the style once, at construction, and is not fetched again if the
    // style changes later.
    label->setPixmap(parent->style()->standardIcon(icon).pixmap(16, 16));
    label->setFixedSize(18, 18);
    return label;
}

} // namespace

QuickInfoPanel::QuickInfoPanel(QWidget* parent)
    : QFrame(parent), header_(namedLabel(this, "header", tr("Exif"))),
      cameraLabel_(namedLabel(this, "cameraLabel")), resolutionLabel_(namedLabel(this, "resolutionLabel")),
      dateLabel_(namedLabel(this, "dateLabel")), isoLabel_(namedLabel(this, "isoLabel")),
      apertureLabel_(namedLabel(this, "apertureLabel")), shutterLabel_(namedLabel(this, "shutterLabel")),
      compensationLabel_(namedLabel(this, "compensationLabel")),
      focalLengthLabel_(namedLabel(this, "focalLengthLabel")), flashLabel_(namedLabel(this, "flashLabel")),
      exposureProgramLabel_(namedLabel(this, "exposureProgramLabel")),
      meteringLabel_(namedLabel(this, "meteringLabel")),
      pictureKindLabel_(namedLabel(this, "pictureKindLabel")), authorEdit_(new QLineEdit(this)),
      copyrightEdit_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("quickInfo"));
    authorEdit_->setObjectName(QStringLiteral("authorEdit"));
    copyrightEdit_->setObjectName(QStringLiteral("copyrightEdit"));
    // Read-only still lets the user select and copy the text, and setText keeps working.
    authorEdit_->setReadOnly(true);
    copyrightEdit_->setReadOnly(true);
    // The font is copied, changed and set back, so family and size stay those of the label.
    QFont bold = pictureKindLabel_->font();
    bold.setBold(true);
    pictureKindLabel_->setFont(bold);
    QFont header = header_->font();
    header.setBold(true);
    header_->setFont(header);
    dateLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Row 3 needs five columns for its five values; the other rows span all five so that they use
    // the full width.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    grid->addWidget(header_, 0, 0, 1, 5);

    // Created without a parent: addLayout below hands the row to the grid, which then owns it. The
    // same holds for the other rows.
    auto* cameraRow = new QHBoxLayout;
    cameraRow->addWidget(iconLabel(this, "cameraIcon", tr("Camera"), QStyle::SP_DesktopIcon));
    // The stretch of 1 gives the value the spare width, while the icon keeps its fixed size.
    cameraRow->addWidget(cameraLabel_, 1);
    grid->addLayout(cameraRow, 1, 0, 1, 5);

    auto* resolutionRow = new QHBoxLayout;
    // Equal stretch shares the row between resolution and date, whose right alignment puts it at
    // the panel's edge.
    resolutionRow->addWidget(resolutionLabel_, 1);
    resolutionRow->addWidget(dateLabel_, 1);
    grid->addLayout(resolutionRow, 2, 0, 1, 5);

    // ISO, aperture, shutter, compensation and focal length in one row, in that order.
    int column = 0;
    for (QLabel* label : {isoLabel_, apertureLabel_, shutterLabel_, compensationLabel_, focalLengthLabel_}) {
        grid->addWidget(label, 3, column++);
    }

    auto* flashRow = new QHBoxLayout;
    flashRow->addWidget(iconLabel(this, "flashIcon", tr("Flash mode"), QStyle::SP_DialogYesButton));
    flashRow->addWidget(flashLabel_, 1);
    flashRow->addWidget(
        iconLabel(this, "exposureProgramIcon", tr("Exposure program"), QStyle::SP_ComputerIcon));
    flashRow->addWidget(exposureProgramLabel_, 1);
    grid->addLayout(flashRow, 4, 0, 1, 5);

    auto* meteringRow = new QHBoxLayout;
    meteringRow->addWidget(
        iconLabel(this, "meteringIcon", tr("Metering mode"), QStyle::SP_FileDialogDetailedView));
    meteringRow->addWidget(meteringLabel_, 1);
    meteringRow->addWidget(iconLabel(this, "pictureKindIcon", tr("Image Type"), QStyle::SP_FileIcon));
    meteringRow->addWidget(pictureKindLabel_, 1);
    grid->addLayout(meteringRow, 5, 0, 1, 5);

    auto* author = namedLabel(this, "authorCaption", tr("Author"));
    auto* copyright = namedLabel(this, "copyrightCaption", tr("Copyright"));
    auto* people = new QFormLayout;
    // The grid already has margins, and a second set would indent the captions against the rows
    // above.
    people->setContentsMargins(0, 0, 0, 0);
    people->addRow(author, authorEdit_);
    people->addRow(copyright, copyrightEdit_);
    grid->addLayout(people, 6, 0, 1, 5);
}

// Each field is written even when its text is empty, so nothing of the previous picture remains. A
// field added to QuickInfo has to be added here and in shown.
void QuickInfoPanel::showQuickInfo(const QuickInfo& info) {
    cameraLabel_->setText(info.camera);
    resolutionLabel_->setText(info.resolution);
    dateLabel_->setText(info.date);
    isoLabel_->setText(info.iso);
    apertureLabel_->setText(info.aperture);
    shutterLabel_->setText(info.shutter);
    compensationLabel_->setText(info.compensation);
    focalLengthLabel_->setText(info.focalLength);
    flashLabel_->setText(info.flash);
    exposureProgramLabel_->setText(info.exposureProgram);
    meteringLabel_->setText(info.metering);
    authorEdit_->setText(info.author);
    copyrightEdit_->setText(info.copyright);
}

void QuickInfoPanel::clear() {
    showQuickInfo(QuickInfo{});
    // showQuickInfo does not touch this label, so it needs its own call.
    pictureKindLabel_->clear();
}

// The result leaves out the picture kind, which has no field in QuickInfo.
QuickInfo QuickInfoPanel::shown() const {
    QuickInfo info;
    info.camera = cameraLabel_->text();
    info.resolution = resolutionLabel_->text();
    info.date = dateLabel_->text();
    info.iso = isoLabel_->text();
    info.aperture = apertureLabel_->text();
    info.shutter = shutterLabel_->text();
    info.compensation = compensationLabel_->text();
    info.focalLength = focalLengthLabel_->text();
    info.flash = flashLabel_->text();
    info.exposureProgram = exposureProgramLabel_->text();
    info.metering = meteringLabel_->text();
    info.author = authorEdit_->text();
    info.copyright = copyrightEdit_->text();
    return info;
}

void QuickInfoPanel::showQuickInfoFromFile(const QString& path) {
    // Emptied before the read, so an exception from the reader would leave blank fields and not
    // the previous picture's values.
    showQuickInfo(QuickInfo{});
    showQuickInfo(quickInfoFromFile(path));
}

void QuickInfoPanel::showQuickInfoFromTable(const QTreeWidget* table) {
    // No emptying is needed first: tags missing from the table come back as empty texts and
    // overwrite the old ones.
    showQuickInfo(quickInfoFromRows(tableRows(table)));
}

} // namespace lumeno::explorer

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

QLabel* namedLabel(QWidget* parent, const char* name, const QString& text = QString()) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// A fixed icon beside a value; it never changes with the values.
QLabel* iconLabel(QWidget* parent, const char* name, const QString& hint, QStyle::StandardPixmap icon) {
    auto* label = namedLabel(parent, name);
    label->setToolTip(hint);
    label->setPixmap(parent->style()->standardIcon(icon).pixmap(16, 16));
    label->setFixedSize(18, 18);
    return label;
}

} // namespace

QuickInfoPanel::QuickInfoPanel(QWidget* parent)
    : QFrame(parent), Label11(namedLabel(this, "Label11", QStringLiteral("Exif"))),
      Exif_Lbl_Camera(namedLabel(this, "Exif_Lbl_Camera")), Exif_LBL_Res(namedLabel(this, "Exif_LBL_Res")),
      Exif_Lbl_Date(namedLabel(this, "Exif_Lbl_Date")), Exif_Lbl_Iso(namedLabel(this, "Exif_Lbl_Iso")),
      Exif_Lbl_FNumber(namedLabel(this, "Exif_Lbl_FNumber")), Exif_Lbl_Shutter(namedLabel(this, "Exif_Lbl_Shutter")),
      Exif_Lbl_Ev(namedLabel(this, "Exif_Lbl_Ev")), Exif_Lbl_Length(namedLabel(this, "Exif_Lbl_Length")),
      Exif_Lbl_Flash(namedLabel(this, "Exif_Lbl_Flash")), Exif_Lbl_ExposureProg(namedLabel(this, "Exif_Lbl_ExposureProg")),
      Exif_Lbl_Metering(namedLabel(this, "Exif_Lbl_Metering")),
      FastInfo_Lbl_RawRGB(namedLabel(this, "FastInfo_Lbl_RawRGB")), Exif_Edt_Author(new QLineEdit(this)),
      Exif_Edt_Copy(new QLineEdit(this)) {
    setObjectName(QStringLiteral("Panel9"));
    Exif_Edt_Author->setObjectName(QStringLiteral("Exif_Edt_Author"));
    Exif_Edt_Copy->setObjectName(QStringLiteral("Exif_Edt_Copy"));
    Exif_Edt_Author->setReadOnly(true);
    Exif_Edt_Copy->setReadOnly(true);
    QFont bold = FastInfo_Lbl_RawRGB->font();
    bold.setBold(true);
    FastInfo_Lbl_RawRGB->setFont(bold);
    QFont header = Label11->font();
    header.setBold(true);
    Label11->setFont(header);
    Exif_Lbl_Date->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    grid->addWidget(Label11, 0, 0, 1, 5);

    auto* cameraRow = new QHBoxLayout;
    cameraRow->addWidget(iconLabel(this, "Img_Explorer_Exif_Camera", QStringLiteral("Camera"), QStyle::SP_DesktopIcon));
    cameraRow->addWidget(Exif_Lbl_Camera, 1);
    grid->addLayout(cameraRow, 1, 0, 1, 5);

    auto* resolutionRow = new QHBoxLayout;
    resolutionRow->addWidget(Exif_LBL_Res, 1);
    resolutionRow->addWidget(Exif_Lbl_Date, 1);
    grid->addLayout(resolutionRow, 2, 0, 1, 5);

    // ISO, aperture, shutter, compensation and focal length in one row, in that order.
    int column = 0;
    for (QLabel* label : {Exif_Lbl_Iso, Exif_Lbl_FNumber, Exif_Lbl_Shutter, Exif_Lbl_Ev, Exif_Lbl_Length}) {
        grid->addWidget(label, 3, column++);
    }

    auto* flashRow = new QHBoxLayout;
    flashRow->addWidget(iconLabel(this, "Img_Explorer_Exif_Flash", QStringLiteral("Flash mode"), QStyle::SP_DialogYesButton));
    flashRow->addWidget(Exif_Lbl_Flash, 1);
    flashRow->addWidget(
        iconLabel(this, "Img_Explorer_Exif_Exposure", QStringLiteral("Exposure program"), QStyle::SP_ComputerIcon));
    flashRow->addWidget(Exif_Lbl_ExposureProg, 1);
    grid->addLayout(flashRow, 4, 0, 1, 5);

    auto* meteringRow = new QHBoxLayout;
    meteringRow->addWidget(
        iconLabel(this, "Img_Explorer_Exif_Metering", QStringLiteral("Metering mode"), QStyle::SP_FileDialogDetailedView));
    meteringRow->addWidget(Exif_Lbl_Metering, 1);
    meteringRow->addWidget(
        iconLabel(this, "Img_Explorer_Exif_ImageType", QStringLiteral("Image Type"), QStyle::SP_FileIcon));
    meteringRow->addWidget(FastInfo_Lbl_RawRGB, 1);
    grid->addLayout(meteringRow, 5, 0, 1, 5);

    auto* author = namedLabel(this, "Lbl_explorer_exif_author", QStringLiteral("Author"));
    auto* copyright = namedLabel(this, "Lbl_explorer_exif_copyright", QStringLiteral("Copyright"));
    auto* people = new QFormLayout;
    people->setContentsMargins(0, 0, 0, 0);
    people->addRow(author, Exif_Edt_Author);
    people->addRow(copyright, Exif_Edt_Copy);
    grid->addLayout(people, 6, 0, 1, 5);
}

void QuickInfoPanel::showQuickInfo(const QuickInfo& info) {
    Exif_Lbl_Camera->setText(info.camera);
    Exif_LBL_Res->setText(info.resolution);
    Exif_Lbl_Date->setText(info.date);
    Exif_Lbl_Iso->setText(info.iso);
    Exif_Lbl_FNumber->setText(info.aperture);
    Exif_Lbl_Shutter->setText(info.shutter);
    Exif_Lbl_Ev->setText(info.compensation);
    Exif_Lbl_Length->setText(info.focalLength);
    Exif_Lbl_Flash->setText(info.flash);
    Exif_Lbl_ExposureProg->setText(info.exposureProgram);
    Exif_Lbl_Metering->setText(info.metering);
    Exif_Edt_Author->setText(info.author);
    Exif_Edt_Copy->setText(info.copyright);
}

QuickInfo QuickInfoPanel::shown() const {
    QuickInfo info;
    info.camera = Exif_Lbl_Camera->text();
    info.resolution = Exif_LBL_Res->text();
    info.date = Exif_Lbl_Date->text();
    info.iso = Exif_Lbl_Iso->text();
    info.aperture = Exif_Lbl_FNumber->text();
    info.shutter = Exif_Lbl_Shutter->text();
    info.compensation = Exif_Lbl_Ev->text();
    info.focalLength = Exif_Lbl_Length->text();
    info.flash = Exif_Lbl_Flash->text();
    info.exposureProgram = Exif_Lbl_ExposureProg->text();
    info.metering = Exif_Lbl_Metering->text();
    info.author = Exif_Edt_Author->text();
    info.copyright = Exif_Edt_Copy->text();
    return info;
}

void QuickInfoPanel::ShowQuickInfoFromFile(const QString& path) {
    showQuickInfo(QuickInfo{});
    showQuickInfo(quickInfoFromFile(path));
}

void QuickInfoPanel::ShowQuickInfoFromTable(const QTreeWidget* table) {
    showQuickInfo(quickInfoFromRows(tableRows(table)));
}

} // namespace lumeno::explorer

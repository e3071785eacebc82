/*
 * Walks the user through three stacked pages: the album's look, its photos and output folder, then
 * the log of the run. The widgets hold the choices themselves; inputs() gathers them into one
 * AlbumInputs value when nextPage() leaves the files page, and an AlbumWorker is started with it.
 * The pages go forward only, so a wizard starts at most one run. Each colour is a text field
 * paired with a swatch, and the text field is what the album gets.
 */
#include "AlbumWizard.h"

#include "AlbumWorker.h"
#include "ColourSwatch.h"
#include "ColourText.h"
#include "controls/Named.h"
#include "core/Dialogs.h"

#include <QCheckBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace lumeno::album {

namespace {

const QString kBackground = QStringLiteral("#2A2627");
const QString kText = QStringLiteral("#fff");

using controls::named;

// Takes the label's own font and changes just size and weight, so the family still follows the
// application: a 10 pt font gives a bold 15 pt heading.
QLabel* heading(const QString& text, const char* name, QWidget* parent) {
    auto* label = named(new QLabel(text, parent), name);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 1.5);
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

AlbumWizard::AlbumWizard(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("albumWizard"));
    auto* outer = new QVBoxLayout(this);

    // The header sits outside the page stack, so the one Next button stays in view and serves each
    // page; nextPage() tells by the current page what a click means.
    auto* header = named(new QFrame(this), "header");
    auto* headerRow = new QHBoxLayout(header);
    headerRow->addWidget(heading(tr("Lumeno Web Album Creator"), "headerCaption", header), 1);
    nextButton_ = named(new QPushButton(tr("Next"), header), "nextButton");
    headerRow->addWidget(nextButton_);
    outer->addWidget(header);

    pages_ = named(new QStackedWidget(this), "pages");
    outer->addWidget(pages_, 1);

    // First page: what the album looks like.
    customizePage_ = named(new QWidget, "customizePage");
    auto* customize = new QVBoxLayout(customizePage_);
    customize->addWidget(heading(tr("Customize"), "customizeHeading", customizePage_));
    auto* form = new QFormLayout;
    auto* captionLabel = named(new QLabel(tr("Caption:"), customizePage_), "captionLabel");
    captionEdit_ = named(new QLineEdit(customizePage_), "captionEdit");
    form->addRow(captionLabel, captionEdit_);
    auto* descriptionLabel = named(new QLabel(tr("Description:"), customizePage_), "descriptionLabel");
    descriptionEdit_ = named(new QLineEdit(customizePage_), "descriptionEdit");
    form->addRow(descriptionLabel, descriptionEdit_);
    auto* backgroundColourLabel =
        named(new QLabel(tr("Background color:"), customizePage_), "backgroundColourLabel");
    backgroundColourEdit_ = named(new QLineEdit(kBackground, customizePage_), "backgroundColourEdit");
    backgroundSwatch_ = named(new ColourSwatch(customizePage_), "backgroundSwatch");
    auto* bgRow = new QHBoxLayout;
    bgRow->addWidget(backgroundColourEdit_, 1);
    bgRow->addWidget(backgroundSwatch_);
    form->addRow(backgroundColourLabel, bgRow);
    auto* textColourLabel = named(new QLabel(tr("Text color:"), customizePage_), "textColourLabel");
    textColourEdit_ = named(new QLineEdit(kText, customizePage_), "textColourEdit");
    textSwatch_ = named(new ColourSwatch(customizePage_), "textSwatch");
    auto* textRow = new QHBoxLayout;
    textRow->addWidget(textColourEdit_, 1);
    textRow->addWidget(textSwatch_);
    form->addRow(textColourLabel, textRow);
    customize->addLayout(form);
    customize->addStretch(1);
    // The swatches start from the same constants as the text fields, so both show one colour
    // before anything is chosen.
    backgroundSwatch_->setColour(textToColour(kBackground));
    textSwatch_->setColour(textToColour(kText));
    // The page was made without a parent; the stack takes ownership of it here, as it does of the
    // two pages below.
    pages_->addWidget(customizePage_);

    // Second page: the pictures and where the album goes.
    filesPage_ = named(new QWidget, "filesPage");
    auto* files = new QVBoxLayout(filesPage_);
    files->addWidget(heading(tr("Add files"), "addFilesHeading", filesPage_));
    fileList_ = named(new QListWidget(filesPage_), "fileList");
    files->addWidget(fileList_, 1);
    auto* bottom = new QHBoxLayout;
    addFilesButton_ = named(new QPushButton(tr("Add from disk"), filesPage_), "addFilesButton");
    bottom->addWidget(addFilesButton_);
    outputFolderEdit_ = named(new QLineEdit(defaultOutputFolder(), filesPage_), "outputFolderEdit");
    bottom->addWidget(outputFolderEdit_, 1);
    files->addLayout(bottom);
    // Off unless asked for: the copies are otherwise the photos' exact bytes.
    removeLocationBox_ =
        named(new QCheckBox(tr("Remove location data (GPS) from the copied photos"), filesPage_),
              "removeLocationBox");
    files->addWidget(removeLocationBox_);
    pages_->addWidget(filesPage_);

    // Third page: the run's log.
    logPage_ = named(new QWidget, "logPage");
    auto* log = new QVBoxLayout(logPage_);
    logList_ = named(new QListWidget(logPage_), "logList");
    log->addWidget(logList_);
    pages_->addWidget(logPage_);

    pages_->setCurrentWidget(customizePage_);

    connect(nextButton_, &QPushButton::clicked, this, &AlbumWizard::nextPage);
    connect(addFilesButton_, &QPushButton::clicked, this, &AlbumWizard::addFiles);
    connect(backgroundSwatch_, &ColourSwatch::clicked, this, &AlbumWizard::chooseBackgroundColour);
    connect(textSwatch_, &ColourSwatch::clicked, this, &AlbumWizard::chooseTextColour);
}

AlbumWizard::~AlbumWizard() = default;

// Only builds the text the field starts with and creates no folder. With pictures in
// "/data/Pictures" it gives "/data/Pictures/LQ_WACreator"; the home folder stands in when the
// system names no pictures folder.
QString AlbumWizard::defaultOutputFolder() {
    QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (pictures.isEmpty()) {
        pictures = QDir::homePath();
    }
    return QDir::toNativeSeparators(pictures + QLatin1Char('/') + QStringLiteral("LQ_WACreator"));
}

// Returns a separate copy, so later edits in the widgets don't change it. Nothing is checked here,
// and `threads` keeps its default 0, which lets the run use every core.
AlbumInputs AlbumWizard::inputs() const {
    AlbumInputs in;
    in.page.caption = captionEdit_->text();
    in.page.description = descriptionEdit_->text();
    in.page.backgroundColour = backgroundColourEdit_->text();
    in.page.textColour = textColourEdit_->text();
    for (int i = 0; i < fileList_->count(); ++i) {
        // A row's text is the full path itself, so showing something shorter in the list would
        // break the copying. Row order becomes the order of the album.
        in.sourceFiles << fileList_->item(i)->text();
    }
    // May be blank: runAlbum() then logs each copy as an error and returns false instead of
    // writing to the current folder.
    in.outputFolder = outputFolderEdit_->text();
    // When ticked, a photo whose location data can't be removed is left out of the album.
    in.removeLocation = removeLocationBox_->isChecked();
    in.exifToolPath = exifToolPath_;
    // The asset archive sits in the program folder, the current folder of a started program.
    in.assetArchive = QDir::current().absoluteFilePath(QStringLiteral("WAC.zip"));
    return in;
}

// Touches widgets, so it must run on the GUI thread; lines from another thread have to be queued
// over to it.
void AlbumWizard::appendLog(const QString& line) {
    logList_->addItem(line);
    logList_->scrollToBottom();
}

void AlbumWizard::nextPage() {
    // Checked in this order so one click moves one page.
    if (pages_->currentWidget() == filesPage_) {
        // From here neither page test matches, so further clicks on Next do nothing and can't
        // start a second run.
        pages_->setCurrentWidget(logPage_);
        worker_ = new AlbumWorker(this, inputs());
        worker_->start();
    }
    if (pages_->currentWidget() == customizePage_) {
        pages_->setCurrentWidget(filesPage_);
    }
}

void AlbumWizard::addFiles() {
    // Offers the three extensions that get a thumbnail, in both cases because file name matching
    // can be case-sensitive.
    const QStringList chosen = core::Dialogs::current().openFileNames(
        this, tr("Add pictures"), QString(), tr("Graphic (*.png *.jpg *.webp *.PNG *.JPG *.WEBP)"));
    // Adds to the rows already there, without dropping duplicates; an empty choice changes
    // nothing.
    for (const QString& path : chosen) {
        fileList_->addItem(path);
    }
}

// Shared by both colour pairs. The dialog opens on the swatch's colour, not on what was typed in
// the field.
void AlbumWizard::chooseColour(ColourSwatch* swatch, QLineEdit* edit) {
    const std::optional<QColor> colour = core::Dialogs::current().chooseColor(this, swatch->colour());
    // Without a valid colour, both the swatch and the text stay as they were; otherwise both
    // change together, since inputs() reads only the text.
    if (colour && colour->isValid()) {
        swatch->setColour(*colour);
        edit->setText(colourToText(*colour));
    }
}

void AlbumWizard::chooseBackgroundColour() {
    chooseColour(backgroundSwatch_, backgroundColourEdit_);
}

void AlbumWizard::chooseTextColour() {
    chooseColour(textSwatch_, textColourEdit_);
}

} // namespace lumeno::album

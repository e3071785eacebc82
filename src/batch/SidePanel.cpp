/*
 * Builds the batch window's left panel and turns clicks and changes on it into signals; apart from
 * the folder dialog, the work itself is left to whoever listens. Mode options and page buttons
 * carry a number as their tag, which is read back when they fire. The widgets are the only store
 * of state: getters read them and setters write them, so setting a new mode, format or skip value
 * from code emits the same signal as a click would.
 */
#include "SidePanel.h"

#include "ControlMaking.h"
#include "core/Dialogs.h"
#include "imaging/OutputFormats.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lumeno::batch {

// Widgets get this panel or one of its inner panels as parent, so Qt deletes them with it and
// there is no destructor to keep in step.
SidePanel::SidePanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("sidePanel"));
    auto* left = new QVBoxLayout(this);
    left->setContentsMargins(0, 0, 0, 0);

    // The pointer is null until panel() fills it in, so that call has to come before the first use
    // of the mode lambda, which adds its option to this layout.
    QVBoxLayout* modes = nullptr;
    modePanel_ = panel(this, "modePanel", tr("Batch Mode"), modes);
    auto mode = [&](const char* name, const QString& caption, BatchMode tag) {
        auto* option = named(new QRadioButton(caption, modePanel_), name);
        setTag(option, static_cast<int>(tag));
        modes->addWidget(option);
        // A change of mode toggles two buttons, the one switched off and the one switched on;
        // reacting only to the latter gives one modeChosen per change.
        connect(option, &QRadioButton::toggled, this, [this, option](bool on) {
            if (on) {
                emit modeChosen(tagOf(option));
            }
        });
        return option;
    };
    conversionMode_ = mode("conversionMode", tr("Conversion"), BatchMode::Conversion);
    renameFilesMode_ = mode("renameFilesMode", tr("Rename Files"), BatchMode::RenameFiles);
    renameFolderMode_ =
        mode("renameFolderMode", tr("Rename All Files in Directory"), BatchMode::RenameFolder);
    organizeMode_ = mode("organizeMode", tr("Organize Files"), BatchMode::Organize);
    pluginsMode_ = mode("pluginsMode", tr("Plugins:"), BatchMode::Plugins);
    // The blocker lives to the end of the constructor, so checking the starting option sends no
    // modeChosen.
    QSignalBlocker quiet(renameFilesMode_);
    renameFilesMode_->setChecked(true);
    pluginBox_ = named(new QComboBox(modePanel_), "pluginBox");
    modes->addWidget(pluginBox_);
    left->addWidget(modePanel_);

    QVBoxLayout* conv = nullptr;
    conversionPanel_ = panel(this, "conversionPanel", tr("Conversion"), conv);
    outputFormatLabel_ = named(new QLabel(tr("Output format:"), conversionPanel_), "outputFormatLabel");
    outputFormatBox_ = named(new QComboBox(conversionPanel_), "outputFormatBox");
    // Entries are added in batch index order, so the box's row number is the batch format index
    // that outputFormat() returns and setOutputFormat() takes.
    for (int i = 0; i < imaging::kBatchFormatCount; ++i) {
        outputFormatBox_->addItem(QString::fromLatin1(imaging::batchFormat(i)->batchCaption));
    }
    // Chosen before the connection to outputFormatChanged is made below, so the starting value is
    // not reported as a change.
    outputFormatBox_->setCurrentIndex(1);
    formatOptionsButton_ = button(conversionPanel_, "formatOptionsButton", tr("Options"));
    conv->addWidget(outputFormatLabel_);
    conv->addWidget(outputFormatBox_);
    conv->addWidget(formatOptionsButton_);
    skipUnreadableBox_ =
        named(new QCheckBox(tr("Skip pictures that cannot be read"), conversionPanel_), "skipUnreadableBox");
    conv->addWidget(skipUnreadableBox_);
    left->addWidget(conversionPanel_);

    converterPageButton_ = button(this, "converterPageButton", tr("Advanced"), kConverterPageTag);
    renamePageButton_ = button(this, "renamePageButton", tr("Rename Options"), kRenamePageTag);
    organizePageButton_ = button(this, "organizePageButton", tr("Organize Options"), kOrganizePageTag);
    for (controls::FlatButton* b : {converterPageButton_, renamePageButton_, organizePageButton_}) {
        left->addWidget(b);
        // The button is captured by value because the loop variable is gone by the time a click
        // arrives.
        connect(b, &controls::FlatButton::clicked, this, [this, b] { emit pageRequested(tagOf(b)); });
    }

    outputFolderLabel_ = named(new QLabel(tr("Output Dir:"), this), "outputFolderLabel");
    outputFolderEdit_ = named(new QLineEdit(this), "outputFolderEdit");
    browseOutputFolderButton_ = button(this, "browseOutputFolderButton", QStringLiteral("..."), 0);
    auto* dirRow = new QHBoxLayout;
    dirRow->addWidget(outputFolderEdit_);
    dirRow->addWidget(browseOutputFolderButton_);
    left->addWidget(outputFolderLabel_);
    left->addLayout(dirRow);
    left->addStretch();

    // Left out of the panel's layout on purpose: runBar() hands it to the window, which has to
    // place it.
    runBar_ = named(new QWidget(this), "runBar");
    auto* run = new QVBoxLayout(runBar_);
    run->setContentsMargins(0, 0, 0, 0);
    progressBar_ = named(new QProgressBar(runBar_), "progressBar");
    // A maximum of 0 would make QProgressBar show its busy animation, so an idle bar gets the
    // range 0 to 1 and reads "0 / 1".
    progressBar_->setRange(0, 1);
    progressBar_->setValue(0);
    progressBar_->setFormat(QStringLiteral("%v / %m"));
    run->addWidget(progressBar_);
    startButton_ = button(runBar_, "startButton", tr("Start"));
    cancelButton_ = button(runBar_, "cancelButton", tr("Cancel"));
    cancelButton_->setEnabled(false);
    auto* runRow = new QHBoxLayout;
    runRow->addWidget(startButton_);
    runRow->addWidget(cancelButton_);
    run->addLayout(runRow);

    connect(outputFormatBox_, &QComboBox::currentIndexChanged, this, &SidePanel::outputFormatChanged);
    connect(formatOptionsButton_, &controls::FlatButton::clicked, this, &SidePanel::formatOptionsRequested);
    connect(skipUnreadableBox_, &QCheckBox::toggled, this, &SidePanel::skipUnreadableChanged);
    connect(browseOutputFolderButton_, &controls::FlatButton::clicked, this,
            [this] { browseOutputFolder(); });
    connect(startButton_, &controls::FlatButton::clicked, this, &SidePanel::startRequested);
    connect(cancelButton_, &controls::FlatButton::clicked, this, &SidePanel::cancelRequested);
}

// The order of the search does not matter, as at most one option is checked among siblings that
// exclude each other; RenameFiles is the answer if none is.
BatchMode SidePanel::mode() const {
    for (QRadioButton* option :
         {conversionMode_, renameFilesMode_, renameFolderMode_, organizeMode_, pluginsMode_}) {
        if (option->isChecked()) {
            return static_cast<BatchMode>(tagOf(option));
        }
    }
    return BatchMode::RenameFiles;
}

// Checks the option with this tag, for example 3 for organizeMode_. A number outside 1 to 5
// matches none and keeps the current mode. modeChosen follows only if the option was not checked
// already.
void SidePanel::setMode(int tag) {
    for (QRadioButton* option :
         {renameFilesMode_, renameFolderMode_, organizeMode_, pluginsMode_, conversionMode_}) {
        if (tagOf(option) == tag) {
            option->setChecked(true);
        }
    }
}

// Replacing the list loses the earlier choice: the first caption becomes current, or pluginIndex()
// is -1 when the list is empty.
void SidePanel::setPluginCaptions(const QStringList& captions) {
    pluginBox_->clear();
    pluginBox_->addItems(captions);
}

int SidePanel::pluginIndex() const {
    return pluginBox_->currentIndex();
}

int SidePanel::outputFormat() const {
    return outputFormatBox_->currentIndex();
}

void SidePanel::setOutputFormat(int index) {
    outputFormatBox_->setCurrentIndex(index);
}

bool SidePanel::skipUnreadable() const {
    return skipUnreadableBox_->isChecked();
}

void SidePanel::setSkipUnreadable(bool skip) {
    skipUnreadableBox_->setChecked(skip);
}

QString SidePanel::outputFolder() const {
    return outputFolderEdit_->text();
}

// Takes the text as given; unlike the browse button it adds no trailing separator.
void SidePanel::setOutputFolder(const QString& folder) {
    outputFolderEdit_->setText(folder);
}

// Call this before setProgress(): QProgressBar ignores a value outside its range, so with the
// starting range of 0 to 1 a value of 5 would not show.
void SidePanel::setProgressRange(int most) {
    progressBar_->setRange(0, most);
}

void SidePanel::setProgress(int done) {
    progressBar_->setValue(done);
}

void SidePanel::setRunning(bool running) {
    startButton_->setEnabled(!running);
    cancelButton_->setEnabled(running);
}

// Changes Cancel alone, for instance while Start stays disabled; the next setRunning() overrides
// it.
void SidePanel::setCancelEnabled(bool enabled) {
    cancelButton_->setEnabled(enabled);
}

// An empty answer from the dialog leaves the field as it was; a chosen folder is stored with its
// trailing separator.
void SidePanel::browseOutputFolder() {
    const QString folder =
        core::Dialogs::current().folderName(window(), tr("Select Directory"), outputFolderEdit_->text());
    if (!folder.isEmpty()) {
        outputFolderEdit_->setText(withSeparator(folder));
    }
}

} // namespace lumeno::batch

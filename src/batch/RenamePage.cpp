/*
 * Builds the page of rename options and passes the user's choices on as signals, while its setters
 * put stored values back into the same controls. The page keeps no copy of those values: method()
 * and scheme() read the widgets each time. A setter that changes the method, the scheme or a
 * number also emits the matching signal, so a caller that restores settings has to ignore the
 * signals meanwhile.
 */
#include "RenamePage.h"

#include "ControlMaking.h"
#include "RenameSchemes.h"
#include "SidePanel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace lumeno::batch {

RenamePage::RenamePage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("renamePage"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("File Rename Options"), this));
    schemeMethod_ = named(new QRadioButton(tr("Scheme"), this), "schemeMethod");
    setTag(schemeMethod_, RenameMethod::Scheme);
    schemeMethod_->setChecked(true);
    schemeBox_ = named(new QComboBox(this), "schemeBox");
    // The box lists the schemes in table order, so its index can go straight to renameArguments().
    for (const RenameScheme& scheme : renameSchemes()) {
        schemeBox_->addItem(scheme.caption);
    }
    customCommandMethod_ =
        named(new QRadioButton(tr("Custom ExifTool Command"), this), "customCommandMethod");
    setTag(customCommandMethod_, RenameMethod::CustomCommand);
    // The user cannot pick this option, but setMethod(51) can still check it, since setChecked()
    // works on a disabled button.
    customCommandMethod_->setEnabled(false);
    customCommandEdit_ = named(new QLineEdit(this), "customCommandEdit");
    customCommandEdit_->setEnabled(false);
    numericMethod_ = named(new QRadioButton(tr("Numeric"), this), "numericMethod");
    setTag(numericMethod_, RenameMethod::Numeric);
    numericMethod_->setEnabled(false);
    numericStartBox_ = spin(this, "numericStartBox", -1000000000, 1000000000, 0);
    numericIncrementBox_ = spin(this, "numericIncrementBox", -1000000000, 1000000000, 1);
    backButton_ = button(this, "renameBackButton", tr("Back"), kFileListPageTag);
    layout->addWidget(schemeMethod_);
    layout->addWidget(schemeBox_);
    layout->addWidget(customCommandMethod_);
    layout->addWidget(customCommandEdit_);
    layout->addWidget(numericMethod_);
    auto* numbers = new QHBoxLayout;
    numbers->addWidget(new QLabel(tr("Start from"), this));
    numbers->addWidget(numericStartBox_);
    numbers->addWidget(new QLabel(tr("Increment"), this));
    numbers->addWidget(numericIncrementBox_);
    layout->addLayout(numbers);
    layout->addStretch();
    layout->addWidget(backButton_, 0, Qt::AlignLeft);

    // Connected after the controls have their first values, so building the page emits nothing.
    // One choice toggles two buttons, the old one off and the new one on; passing on just the
    // latter gives one methodChosen.
    for (QRadioButton* option : {schemeMethod_, customCommandMethod_, numericMethod_}) {
        connect(option, &QRadioButton::toggled, this, [this, option](bool on) {
            if (on) {
                emit methodChosen(tagOf(option));
            }
        });
    }
    connect(schemeBox_, &QComboBox::currentIndexChanged, this, &RenamePage::schemeChanged);
    // Reported on Enter or when the focus leaves, not at each key; setCustomCommand() does not
    // trigger it.
    connect(customCommandEdit_, &QLineEdit::editingFinished, this,
            [this] { emit customCommandEdited(customCommandEdit_->text()); });
    connect(numericStartBox_, &QSpinBox::valueChanged, this, &RenamePage::numericStartChanged);
    connect(numericIncrementBox_, &QSpinBox::valueChanged, this, &RenamePage::numericIncrementChanged);
    connect(backButton_, &controls::FlatButton::clicked, this, &RenamePage::backRequested);
}

RenameMethod RenamePage::method() const {
    return customCommandMethod_->isChecked() ? RenameMethod::CustomCommand
           : numericMethod_->isChecked()     ? RenameMethod::Numeric
                                             : RenameMethod::Scheme;
}

// The buttons share a parent and so exclude each other: checking one clears the others. A tag
// other than 50, 51 or 52 matches none and leaves the choice as it was.
void RenamePage::setMethod(int tag) {
    for (QRadioButton* option : {schemeMethod_, customCommandMethod_, numericMethod_}) {
        if (tagOf(option) == tag) {
            option->setChecked(true);
        }
    }
}

int RenamePage::scheme() const {
    return schemeBox_->currentIndex();
}

// An index outside the list, such as 9 with nine schemes, clears the selection; scheme() then
// gives -1, which renameArguments() refuses.
void RenamePage::setScheme(int index) {
    schemeBox_->setCurrentIndex(index);
}

void RenamePage::setCustomCommand(const QString& command) {
    customCommandEdit_->setText(command);
}

void RenamePage::setNumericStart(int start) {
    numericStartBox_->setValue(start);
}

void RenamePage::setNumericIncrement(int increment) {
    numericIncrementBox_->setValue(increment);
}

} // namespace lumeno::batch

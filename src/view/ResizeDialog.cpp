/*
 * Lets the user pick a new picture size through two linked number boxes, in pixels or percent. The
 * boxes hold the state: chosenSize turns their values into whole pixels, and the result label
 * shows just that. An edit runs widthEdited or heightEdited, which moves the other box while the
 * aspect lock is on. following_ marks changes made by the code itself, so they do not set off a
 * further adjustment.
 */
#include "ResizeDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace lumeno::view {

namespace {

// The largest side a resize may ask for; the resampler checks the pixel budget itself.
constexpr double kMaxSide = 65535;

} // namespace

ResizeDialog::ResizeDialog(QSize picture, QWidget* parent)
    : QDialog(parent), picture_(picture), unitBox_(new QComboBox(this)), widthBox_(new QDoubleSpinBox(this)),
      heightBox_(new QDoubleSpinBox(this)), aspectBox_(new QCheckBox(tr("Keep the aspect ratio"), this)),
      resultLabel_(new QLabel(this)) {
    setObjectName(QStringLiteral("resizeDialog"));
    setWindowTitle(tr("Resize"));
    unitBox_->setObjectName(QStringLiteral("unitBox"));
    widthBox_->setObjectName(QStringLiteral("widthBox"));
    heightBox_->setObjectName(QStringLiteral("heightBox"));
    aspectBox_->setObjectName(QStringLiteral("aspectBox"));
    resultLabel_->setObjectName(QStringLiteral("resultLabel"));
    unitBox_->addItem(tr("Pixels"));
    unitBox_->addItem(tr("Percent"));
    aspectBox_->setChecked(true);
    auto* form = new QFormLayout;
    form->addRow(tr("Present size:"),
                 new QLabel(tr("%1 × %2 pixels").arg(picture.width()).arg(picture.height())));
    form->addRow(tr("Unit:"), unitBox_);
    form->addRow(tr("Width:"), widthBox_);
    form->addRow(tr("Height:"), heightBox_);
    form->addRow(QString(), aspectBox_);
    form->addRow(tr("New size:"), resultLabel_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(buttons);
    connect(widthBox_, &QDoubleSpinBox::valueChanged, this, &ResizeDialog::widthEdited);
    connect(heightBox_, &QDoubleSpinBox::valueChanged, this, &ResizeDialog::heightEdited);
    connect(unitBox_, &QComboBox::currentIndexChanged, this, &ResizeDialog::unitChosen);
    // Turning the lock on takes the width as given and fits the height to it; turning it off
    // changes neither box.
    connect(aspectBox_, &QCheckBox::toggled, this, [this](bool on) {
        if (on) {
            widthEdited();
        }
    });
    setUnit(Unit::Pixels);
}

double ResizeDialog::toPixels(double value, int full) const {
    return unit_ == Unit::Pixels ? value : value * full / 100.0;
}

double ResizeDialog::fromPixels(double pixels, int full) const {
    // The minimum of 1 avoids a division by zero for an empty picture.
    return unit_ == Unit::Pixels ? pixels : pixels * 100.0 / std::max(1, full);
}

// Changes the unit but keeps the size. The size has to be read before unit_ changes, as chosenSize
// interprets the boxes by it. following_ then keeps the boxes from adjusting each other halfway.
// Selecting the unit entry calls unitChosen, which finds unit_ already set and stops there.
void ResizeDialog::setUnit(Unit unit) {
    // The size shown so far (the picture's own before the boxes have one).
    const QSize size = widthBox_->value() > 0 ? chosenSize() : picture_;
    unit_ = unit;
    following_ = true;
    unitBox_->setCurrentIndex(unit == Unit::Pixels ? 0 : 1);
    for (QDoubleSpinBox* box : {widthBox_, heightBox_}) {
        box->setDecimals(unit == Unit::Pixels ? 0 : 2);
        box->setSuffix(unit == Unit::Pixels ? tr(" px") : tr(" %"));
    }
    // Decimals and range come before the values, since a spin box rounds and clamps what it is
    // given. For a picture 2000 wide the limit in percent is 65535 * 100 / 2000 = 3276.75.
    widthBox_->setRange(unit == Unit::Pixels ? 1 : 0.01, fromPixels(kMaxSide, picture_.width()));
    heightBox_->setRange(unit == Unit::Pixels ? 1 : 0.01, fromPixels(kMaxSide, picture_.height()));
    widthBox_->setValue(fromPixels(size.width(), picture_.width()));
    heightBox_->setValue(fromPixels(size.height(), picture_.height()));
    following_ = false;
    showResult();
}

void ResizeDialog::unitChosen() {
    const Unit chosen = unitBox_->currentIndex() == 1 ? Unit::Percent : Unit::Pixels;
    if (chosen != unit_) {
        setUnit(chosen);
    }
}

// The value is in the current unit. A change goes through the box's signal, so a locked aspect
// moves the height just as typing would.
void ResizeDialog::setWidthValue(double value) {
    widthBox_->setValue(value);
}

void ResizeDialog::setHeightValue(double value) {
    heightBox_->setValue(value);
}

void ResizeDialog::setAspectLocked(bool locked) {
    aspectBox_->setChecked(locked);
}

// For a 3000 x 2000 picture, a width of 1000 gives 666.67, so the height becomes 667. Without
// following_ that change would run heightEdited, which gets 1000.5 and would push the width just
// typed to 1001.
void ResizeDialog::widthEdited() {
    if (!following_ && aspectBox_->isChecked() && !picture_.isEmpty()) {
        following_ = true;
        const double pixels =
            toPixels(widthBox_->value(), picture_.width()) * picture_.height() / picture_.width();
        heightBox_->setValue(fromPixels(std::round(pixels), picture_.height()));
        following_ = false;
    }
    showResult();
}

void ResizeDialog::heightEdited() {
    if (!following_ && aspectBox_->isChecked() && !picture_.isEmpty()) {
        following_ = true;
        const double pixels =
            toPixels(heightBox_->value(), picture_.height()) * picture_.width() / picture_.height();
        widthBox_->setValue(fromPixels(std::round(pixels), picture_.width()));
        following_ = false;
    }
    showResult();
}

QSize ResizeDialog::chosenSize() const {
    const auto side = [this](double value, int full) {
        // A tiny percentage can round to nothing: 0.01 % of 2000 is 0.2, which becomes 0 and is
        // raised to 1. The bounds are long because lround returns long and clamp needs one type.
        return int(std::clamp(std::lround(toPixels(value, full)), 1L, long(kMaxSide)));
    };
    return {side(widthBox_->value(), picture_.width()), side(heightBox_->value(), picture_.height())};
}

void ResizeDialog::showResult() {
    const QSize size = chosenSize();
    resultLabel_->setText(tr("%1 × %2 pixels").arg(size.width()).arg(size.height()));
}

} // namespace lumeno::view

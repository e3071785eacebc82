/*
 * Shows four settings of one settings file in controls and writes them back as soon as the user
 * changes one. load() fixes the file and fills the controls; from then on a click or a finished
 * edit runs store(), which reads the viewer values afresh, lays the controls' values over them and
 * saves. The path kept by load() is the switch: while it is empty, store() returns at once. The
 * orientation choice also goes into the decoding settings held in memory, but only after the file
 * has taken it.
 */
#include "ImageViewSettingsForm.h"

#include "core/ErrorReport.h"
#include "core/IniFile.h"
#include "imaging/DecodeFidelity.h"
#include "view/ViewerSettings.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <cmath>

namespace lumeno::shell {

namespace {

QLabel* label(const char* name, const QString& text) {
    auto* l = new QLabel(text);
    l->setObjectName(QLatin1String(name));
    return l;
}

} // namespace

ImageViewSettingsForm::ImageViewSettingsForm(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("imageViewSettings"));
    autoOrientBox_ = new QCheckBox(QStringLiteral("Turn photos upright by their EXIF orientation"));
    autoOrientBox_->setObjectName(QStringLiteral("autoOrientBox"));
    slideShowIntervalBox_ = new QDoubleSpinBox;
    slideShowIntervalBox_->setObjectName(QStringLiteral("slideShowIntervalBox"));
    slideShowIntervalBox_->setRange(0.1, 3600.0);
    slideShowIntervalBox_->setDecimals(1);
    slideShowIntervalBox_->setSingleStep(0.5);
    slideShowIntervalBox_->setSuffix(QStringLiteral(" s"));
    preloadMemoryBox_ = new QSpinBox;
    preloadMemoryBox_->setObjectName(QStringLiteral("preloadMemoryBox"));
    preloadMemoryBox_->setRange(0, 65536);
    preloadMemoryBox_->setSingleStep(64);
    preloadMemoryBox_->setSuffix(QStringLiteral(" MB"));
    wrapBox_ = new QCheckBox(QStringLiteral("After the last picture of a folder, go on with the first"));
    wrapBox_->setObjectName(QStringLiteral("wrapBox"));

    auto* form = new QFormLayout(this);
    form->setContentsMargins(10, 10, 10, 10);
    form->setHorizontalSpacing(12);
    form->setVerticalSpacing(10);
    form->addRow(QString(), autoOrientBox_);
    form->addRow(label("slideShowIntervalLabel", QStringLiteral("Slide show interval:")),
                 slideShowIntervalBox_);
    form->addRow(label("preloadMemoryLabel", QStringLiteral("Preload memory:")), preloadMemoryBox_);
    form->addRow(QString(), wrapBox_);

    // These signals come from the user only: setChecked() does not emit clicked, nor setValue()
    // editingFinished. So load() can fill the controls one by one without a half-filled form being
    // written back.
    connect(autoOrientBox_, &QCheckBox::clicked, this, &ImageViewSettingsForm::store);
    connect(wrapBox_, &QCheckBox::clicked, this, &ImageViewSettingsForm::store);
    connect(slideShowIntervalBox_, &QDoubleSpinBox::editingFinished, this, &ImageViewSettingsForm::store);
    connect(preloadMemoryBox_, &QSpinBox::editingFinished, this, &ImageViewSettingsForm::store);
}

void ImageViewSettingsForm::load(const QString& cfgFile) {
    cfgFile_ = cfgFile;
    const core::IniFile cfg(cfgFile);
    const view::ViewerSettings viewer = view::ViewerSettings::read(cfg);
    autoOrientBox_->setChecked(imaging::readDecodeFidelity(cfg).autoOrient);
    // The setting is in milliseconds, the box in seconds with one decimal: 2500 shows as 2.5. A
    // value outside 0.1 to 3600 s is shown as the nearer limit.
    slideShowIntervalBox_->setValue(viewer.slideShowIntervalMs / 1000.0);
    preloadMemoryBox_->setValue(viewer.preloadMemoryMb);
    wrapBox_->setChecked(viewer.wrap);
}

void ImageViewSettingsForm::store() {
    if (cfgFile_.isEmpty()) {
        return;
    }
    // Keys the form has no control for (the memory budget) keep their stored values.
    view::ViewerSettings viewer = view::ViewerSettings::load(cfgFile_);
    // Rounded, because a product a hair below a whole number would lose a millisecond in a plain
    // cast. The box's top, 3600 s, gives 3600000 and fits an int.
    viewer.slideShowIntervalMs = static_cast<int>(std::lround(slideShowIntervalBox_->value() * 1000.0));
    viewer.preloadMemoryMb = preloadMemoryBox_->value();
    viewer.wrap = wrapBox_->isChecked();
    // A copy of the settings in force, so that fields other than autoOrient pass through
    // unchanged.
    imaging::DecodeFidelity fidelity = imaging::decodeFidelity();
    fidelity.autoOrient = autoOrientBox_->isChecked();
    // One atomic write of all four; a write that fails is reported and changes nothing.
    const bool written = core::reportFailures([&] {
        core::IniFile cfg(cfgFile_);
        viewer.write(cfg);
        cfg.writeBool(imaging::kPictureSection, imaging::kAutoOrientKey, fidelity.autoOrient);
        cfg.save();
    });
    // After a failed write the old orientation stays in force, in step with what the file still
    // says.
    if (!written) {
        return;
    }
    // Pictures opened from now on are turned (or not) as the box says.
    imaging::setDecodeFidelity(fidelity);
}

} // namespace lumeno::shell

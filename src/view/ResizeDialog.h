#pragma once

#include <QDialog>
#include <QSize>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;

namespace lumeno::view {

// The image view's resize: the new width and height in pixels or in percent of the present
// size, the aspect kept while the lock is on. The picture is resampled with the batch's Lanczos
// resampler by the caller.
class ResizeDialog : public QDialog {
    Q_OBJECT
public:
    explicit ResizeDialog(QSize picture, QWidget* parent = nullptr);

    // The size chosen, in pixels (at least 1 × 1).
    QSize chosenSize() const;

    // What the controls show (and a test sets).
    enum class Unit { Pixels, Percent };
    void setUnit(Unit unit);
    void setWidthValue(double value);
    void setHeightValue(double value);
    void setAspectLocked(bool locked);

private:
    void widthEdited();
    void heightEdited();
    void unitChosen();
    void showResult();
    double toPixels(double value, int full) const;
    double fromPixels(double pixels, int full) const;

    QSize picture_;
    Unit unit_ = Unit::Pixels;
    QComboBox* unitBox_;
    QDoubleSpinBox* widthBox_;
    QDoubleSpinBox* heightBox_;
    QCheckBox* aspectBox_;
    QLabel* resultLabel_;
    bool following_ = false; // one box follows the other
};

} // namespace lumeno::view

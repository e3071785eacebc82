#pragma once

#include <QWidget>

class QCheckBox;
class QDoubleSpinBox;
class QSpinBox;

namespace lumeno::shell {

// The image view's settings on the settings page: turning photos upright by their EXIF
// orientation ([Picture] AutoOrient, also for thumbnails and the batch), the slide show's pace,
// the memory for preloaded neighbours and wrapping at the folder's ends ([ImageView]). Each
// change is written at once; the viewer reads its keys whenever it shows a picture.
class ImageViewSettingsForm : public QWidget {
public:
    explicit ImageViewSettingsForm(QWidget* parent = nullptr);

    // Shows what `cfgFile` holds and writes changes there from now on.
    void load(const QString& cfgFile);

private:
    void store();

    QString cfgFile_;
    QCheckBox* autoOrientBox_;
    QDoubleSpinBox* slideShowIntervalBox_;
    QSpinBox* preloadMemoryBox_;
    QCheckBox* wrapBox_;
};

} // namespace lumeno::shell

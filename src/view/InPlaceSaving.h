#pragma once

#include "imaging/PictureEdits.h"

#include <QImage>
#include <QString>

class QWidget;

namespace lumeno::view {

// The image view's Save and "Make upright losslessly": the questions (through core::Dialogs) and
// the work, which runs off the user-interface thread while the window shows that it is busy.
// Failures are reported in the error box.

// Writes the `edits` made on the shown file `path` (shown now as `shown`) back into it:
// losslessly without a question where the file allows; a JPEG whose edge would be trimmed asks
// whether to trim it or re-encode at the stored quality; a lossy format other than JPEG asks
// before re-encoding. True when the file was written.
bool saveEditsInPlace(QWidget* parent, const QString& path, const imaging::PictureEdits& edits,
                      const QImage& shown, const QString& cfgFile);

// Turns the JPEG `path` shown upright by its EXIF orientation upright in the file, losslessly
// (asking first when its edge would be trimmed). True when the file was written; a file upright
// already is said so in a message.
bool makeShownFileUpright(QWidget* parent, const QString& path, const QString& cfgFile);

// The crop the file would keep for `area` (the shown picture's coordinates) after `edits`, for a
// JPEG saved losslessly: on the file's MCU boundaries. `area` itself for a picture that is not a
// JPEG or whose edits are re-encoded anyway.
class CropSnapping {
public:
    // Reads the layout of `path` (its headers; off the user-interface thread).
    static CropSnapping forFile(QWidget* parent, const QString& path, const imaging::PictureEdits& edits);
    QRect snapped(const QRect& area) const;
    bool snaps() const { return jpeg_; }

private:
    bool jpeg_ = false;
    imaging::PictureEdits edits_;
    QSize storedSize_;
    QSize mcu_;
    int orientation_ = 1;
};

} // namespace lumeno::view

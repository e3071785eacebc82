/*
 * Writes edits, or the turn recorded in a photo's EXIF orientation, back into the picture's own
 * file, and works out beforehand which crop a lossless save would keep. Both writers work in
 * phases: a busy job reads and plans, any question is asked between the jobs, and a second job
 * writes, so a refusal ends the work before the file is touched. Work inside a job signals trouble
 * by throwing, and the text that runWhileBusy() hands back goes to the error box. CropSnapping
 * reads the file's layout once and afterwards answers from its own copy.
 */
#include "InPlaceSaving.h"

#include "BusyWork.h"
#include "core/Dialogs.h"
#include "core/ErrorReport.h"
#include "core/IniFile.h"
#include "core/UserError.h"
#include "imaging/DecodeFidelity.h"
#include "imaging/InPlaceSave.h"
#include "imaging/LosslessJpeg.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <utility>

namespace lumeno::view {

namespace {

// Throws instead of returning an empty array when the file does not open, so the surrounding busy
// job ends there and no layout is parsed from nothing. A file that opens but is empty comes back
// as an empty array.
QByteArray readWhole(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw core::UserError(QCoreApplication::translate("InPlaceSaving", "Cannot read \"%1\": %2")
                                  .arg(path, file.errorString()));
    }
    return file.readAll();
}

// The words of a question before writing a file: Yes and No under their own names.
struct QuestionWords {
    QString title;
    QString text;
    QString informativeText;
    QString yesText;
    QString noText;
};

// Asks `words`; Return, like Esc, gives `safeAnswer`, the one that writes nothing (Cancel adds
// that third button beside Yes and No).
core::Dialogs::Answer askBeforeWriting(QWidget* parent, QuestionWords words,
                                       core::Dialogs::Answer safeAnswer) {
    core::Dialogs::Question question;
    question.title = std::move(words.title);
    question.text = std::move(words.text);
    question.informativeText = std::move(words.informativeText);
    question.yesText = std::move(words.yesText);
    question.noText = std::move(words.noText);
    question.offersCancel = safeAnswer == core::Dialogs::Answer::Cancel;
    question.defaultAnswer = safeAnswer;
    question.escapeAnswer = safeAnswer;
    return core::Dialogs::current().ask(parent, question);
}

// The trim question: Yes trims, No re-encodes at the stored quality, Cancel saves nothing.
core::Dialogs::Answer askAboutTrim(QWidget* parent, const QString& path, const imaging::InPlacePlan& plan) {
    // Return, like Esc, saves nothing: the user picks how the file loses pixels.
    return askBeforeWriting(
        parent,
        {.title = QCoreApplication::translate("InPlaceSaving", "Save"),
         .text = QCoreApplication::translate(
                     "InPlaceSaving",
                     "The size of \"%1\" is not a multiple of its %2 × %3 pixel blocks, so saving it "
                     "without loss cuts %4 columns and %5 rows of pixels off its edge.")
                     .arg(QFileInfo(path).fileName())
                     .arg(plan.jpeg.mcu.width())
                     .arg(plan.jpeg.mcu.height())
                     .arg(plan.lossless.trimmedColumns)
                     .arg(plan.lossless.trimmedRows),
         .informativeText =
             plan.jpeg.quality > 0
                 ? QCoreApplication::translate(
                       "InPlaceSaving",
                       "Trim the edge and keep the rest without loss, or re-encode the whole picture at its "
                       "stored quality (%1)?")
                       .arg(plan.jpeg.quality)
                 : QCoreApplication::translate(
                       "InPlaceSaving",
                       "Trim the edge and keep the rest without loss, or re-encode the whole picture?"),
         .yesText = QCoreApplication::translate("InPlaceSaving", "Trim the edge"),
         .noText = QCoreApplication::translate("InPlaceSaving", "Re-encode")},
        core::Dialogs::Answer::Cancel);
}

// Only an explicit Yes counts as consent. Any other answer gives false, and saveEditsInPlace()
// then stops before its writing job.
bool agreesToReencode(QWidget* parent, const QString& path) {
    return askBeforeWriting(
               parent,
               {.title = QCoreApplication::translate("InPlaceSaving", "Save"),
                .text = QCoreApplication::translate(
                            "InPlaceSaving",
                            "\"%1\" is stored in a format that loses detail; saving the edits encodes it "
                            "again, which loses a little more.")
                            .arg(QFileInfo(path).fileName()),
                .informativeText =
                    QCoreApplication::translate("InPlaceSaving", "Re-encode the picture and save it?"),
                .yesText = QCoreApplication::translate("InPlaceSaving", "Re-encode"),
                .noText = QCoreApplication::translate("InPlaceSaving", "Do not save")},
               core::Dialogs::Answer::No) == core::Dialogs::Answer::Yes;
}

// The question before turning a file whose edge blocks are partial: Yes trims, No turns nothing.
bool agreesToTrimForUpright(QWidget* parent, const QString& path, const imaging::JpegLayout& layout,
                            const imaging::LosslessCheck& check) {
    // Unlike askAboutTrim() this offers no re-encoding: the photo is turned by moving its blocks
    // or not at all, so two answers are enough and No is the one that leaves the file alone.
    return askBeforeWriting(
               parent,
               {.title = QCoreApplication::translate("InPlaceSaving", "Make upright losslessly"),
                .text = QCoreApplication::translate(
                            "InPlaceSaving",
                            "The size of \"%1\" is not a multiple of its %2 × %3 pixel blocks, so turning it "
                            "without loss cuts %4 columns and %5 rows of pixels off its edge.")
                            .arg(QFileInfo(path).fileName())
                            .arg(layout.mcu.width())
                            .arg(layout.mcu.height())
                            .arg(check.trimmedColumns)
                            .arg(check.trimmedRows),
                .informativeText =
                    QCoreApplication::translate("InPlaceSaving", "Trim the edge and turn the photo?"),
                .yesText = QCoreApplication::translate("InPlaceSaving", "Trim the edge"),
                .noText = QCoreApplication::translate("InPlaceSaving", "Do not turn")},
               core::Dialogs::Answer::No) == core::Dialogs::Answer::Yes;
}

} // namespace

// The plan comes first because its route decides whether anything is asked and what. The answers
// are gathered in `request`, which a single second job carries out. False covers refusals as well
// as failures. Failures and unsupported formats have already been reported here, so a caller has
// nothing to add.
bool saveEditsInPlace(QWidget* parent, const QString& path, const imaging::PictureEdits& edits,
                      const QImage& shown, const QString& cfgFile) {
    imaging::InPlacePlan plan;
    // The job fills the local `plan` through a reference and the switch below reads it, so this
    // relies on runWhileBusy() returning only after the job has ended.
    if (const std::optional<QString> failure =
            runWhileBusy(parent, QCoreApplication::translate("InPlaceSaving", "Saving..."),
                         [&plan, &path, &edits] { plan = imaging::planInPlaceSave(path, edits); })) {
        core::reportError(*failure);
        return false;
    }
    imaging::InPlaceRequest request;
    request.path = path;
    request.edits = edits;
    request.shown = shown;
    switch (plan.route) {
    // Nothing can be asked here, since no answer would make the format writable. The message
    // points to Save as, and the edits stay pending.
    case imaging::InPlaceRoute::Unsupported:
        core::reportError(
            QCoreApplication::translate(
                "InPlaceSaving", "\"%1\" cannot be written in its own format; use Save as to keep the edits.")
                .arg(QFileInfo(path).fileName()));
        return false;
    // The route has no lossless alternative, so the answer is only go on or stop, and a Yes leaves
    // `request.choice` as it is.
    case imaging::InPlaceRoute::ReencodeLossy:
        if (!agreesToReencode(parent, path)) {
            return false;
        }
        break;
    case imaging::InPlaceRoute::LosslessJpeg:
        // When the plan needs no question, the choice keeps its default and the save goes on
        // unasked.
        if (plan.needsQuestion()) {
            const core::Dialogs::Answer answer = askAboutTrim(parent, path, plan);
            if (answer == core::Dialogs::Answer::Cancel) {
                return false;
            }
            // Yes needs no branch: the default choice already stands for the lossless save that
            // trims the edge. Only No has to override it.
            if (answer == core::Dialogs::Answer::No) {
                request.choice = imaging::InPlaceChoice::ReencodeJpeg;
            }
        }
        break;
    case imaging::InPlaceRoute::ReencodeJpeg:
    case imaging::InPlaceRoute::ReencodeLossless:
        break;
    }
    // The settings are read after the questions, so a save the user calls off never gets as far as
    // the settings file.
    request.keepReplacedOriginal = imaging::keepsReplacedOriginals(cfgFile);
    request.options = imaging::readFormatOptions(core::IniFile(cfgFile));
    if (const std::optional<QString> failure =
            runWhileBusy(parent, QCoreApplication::translate("InPlaceSaving", "Saving..."),
                         [&request] { imaging::saveInPlace(request); })) {
        core::reportError(*failure);
        return false;
    }
    return true;
}

// Reads the layout, asks if pixels would be lost, then lets makeUprightLosslessly() work from the
// path itself. False means that the file was not turned, whether it could not be read, is upright
// already, was refused or failed to be written.
bool makeShownFileUpright(QWidget* parent, const QString& path, const QString& cfgFile) {
    imaging::JpegLayout layout;
    imaging::LosslessCheck check;
    if (const std::optional<QString> failure =
            runWhileBusy(parent, QCoreApplication::translate("InPlaceSaving", "Saving..."), [&] {
                layout = imaging::readJpegLayout(readWhole(path));
                // The empty edit list asks for a plan that consists of the EXIF turn alone.
                // Without such a plan `check` keeps its default state.
                if (const auto plan = imaging::losslessPlan({}, layout.size, layout.exifOrientation)) {
                    check = imaging::checkLosslessPlan(layout, *plan);
                }
            })) {
        core::reportError(*failure);
        return false;
    }
    // EXIF orientations run from 1 to 8, with 1 meaning upright. An orientation of 6 goes on to
    // the turn, while 0, 1 or 9 ends here with the message.
    if (layout.exifOrientation <= 1 || layout.exifOrientation > 8) {
        core::showMessage(QCoreApplication::translate("InPlaceSaving", "\"%1\" is stored upright already.")
                              .arg(QFileInfo(path).fileName()),
                          parent);
        return false;
    }
    // Permission to cut pixels is given only after the user has agreed to it. A photo whose check
    // is perfect is turned with trimming still forbidden.
    bool allowTrim = false;
    if (!check.perfect()) {
        if (!agreesToTrimForUpright(parent, path, layout, check)) {
            return false;
        }
        allowTrim = true;
    }
    const bool keep = imaging::keepsReplacedOriginals(cfgFile);
    bool turned = false;
    if (const std::optional<QString> failure =
            runWhileBusy(parent, QCoreApplication::translate("InPlaceSaving", "Saving..."),
                         [&] { turned = imaging::makeUprightLosslessly(path, keep, allowTrim); })) {
        core::reportError(*failure);
        return false;
    }
    // The job can end without a failure and still not have turned the file, so its own result is
    // returned instead of a plain true.
    return turned;
}

// Every early return hands back the default object, for which snaps() is false and snapped()
// returns areas as drawn. The cheap tests on path, suffix and edits come first, so a file they
// rule out is not opened. A read failure is dropped silently, because the crop can still go on
// without snapping.
CropSnapping CropSnapping::forFile(QWidget* parent, const QString& path, const imaging::PictureEdits& edits) {
    CropSnapping snapping;
    const QString suffix = QFileInfo(path).suffix().toLower();
    // A resize computes new pixels, so the stored blocks cannot be kept and their boundaries no
    // longer bind the crop.
    const bool resized = std::any_of(edits.begin(), edits.end(), [](const imaging::PictureEdit& edit) {
        return edit.kind == imaging::PictureEdit::Kind::Resize;
    });
    if (path.isEmpty() || resized ||
        (suffix != QLatin1String("jpg") && suffix != QLatin1String("jpeg") &&
         suffix != QLatin1String("jpe") && suffix != QLatin1String("jfif"))) {
        return snapping;
    }
    imaging::JpegLayout layout;
    // A file that turns out not to be a JPEG is cropped as drawn.
    if (runWhileBusy(parent, QCoreApplication::translate("InPlaceSaving", "Reading..."),
                     [&] { layout = imaging::readJpegLayout(readWhole(path)); })) {
        return snapping;
    }
    snapping.jpeg_ = true;
    // This is a copy of the edits as they are now. After a further edit a new object is needed, or
    // snapped() would plan from an outdated list.
    snapping.edits_ = edits;
    snapping.storedSize_ = layout.size;
    snapping.mcu_ = layout.mcu;
    // The view showed it turned by its orientation only when the program turns pictures upright.
    snapping.orientation_ = imaging::decodeFidelity().autoOrient ? layout.exifOrientation : 1;
    return snapping;
}

// Plans the edits twice, with the new crop and without it. The first plan tells which blocks
// survive, the second where the shown picture starts inside the whole turned one, and the
// difference brings the result back into the view's coordinates. The drawn area is returned
// unchanged when there is nothing to snap to.
QRect CropSnapping::snapped(const QRect& area) const {
    if (!jpeg_ || area.isEmpty()) {
        return area;
    }
    try {
        imaging::PictureEdits withCrop = edits_;
        withCrop.push_back(imaging::PictureEdit::crop(area));
        const std::optional<imaging::LosslessPlan> plan =
            imaging::losslessPlan(withCrop, storedSize_, orientation_);
        const std::optional<imaging::LosslessPlan> before =
            imaging::losslessPlan(edits_, storedSize_, orientation_);
        // If either plan is missing, the edits have no lossless form, so block boundaries do not
        // matter and the drawn frame stands.
        if (!plan || !before) {
            return area;
        }
        // Rebuilt from the three remembered values, so snapping a frame needs no further reading
        // of the file.
        imaging::JpegLayout layout;
        layout.size = storedSize_;
        layout.mcu = mcu_;
        layout.exifOrientation = orientation_;
        // The plan counts in the whole turned picture; the view in what earlier crops left of it.
        const QPoint shownOrigin = before->crop ? before->crop->topLeft() : QPoint(0, 0);
        // If earlier crops left a picture that starts at (160, 80) and the plan keeps an area
        // starting at (192, 96), the frame starts at (32, 16) in the view.
        const QRect kept = imaging::checkLosslessPlan(layout, *plan).kept.translated(-shownOrigin);
        // An empty rectangle would leave no picture to crop to, so the drawn area is given back in
        // that case.
        return kept.isEmpty() ? area : kept;
    } catch (const std::exception&) {
        // Without the file's blocks the frame is what was drawn; the save decides again.
        return area;
    }
}

} // namespace lumeno::view

/*
 * Translates load errors in two steps: a Qt error becomes an engine number, and the number becomes
 * a translated text. `IncorrectPassword`, for instance, gives 4, which selects the password
 * message.
 */
#include "PdfLoadError.h"

#include <QCoreApplication>

namespace lumeno::media {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::media::PdfLoadError)
};

} // namespace

QString pdfErrorMessage(int engineCode) {
    switch (engineCode) {
    case 0:
        return Texts::tr("No error");
    case 2:
        return Texts::tr("File not found or can't be opened");
    case 3:
        return Texts::tr("File is not a PDF document or is corrupted");
    case 4:
        return Texts::tr("Password required oder invalid password");
    case 5:
        return Texts::tr("Security schema is not support");
    case 6:
        return Texts::tr("Page does not exist or data error");
    case 7:
        return Texts::tr("Load XFA error");
    case 8:
        return Texts::tr("Layout XFA error");
    // Takes 1, the number `engineErrorCode` gives for unspecific errors, and anything outside 0 to
    // 8.
    default:
        return Texts::tr("Unknown error");
    }
}

// Yields only 0 to 5; the page and XFA messages for 6 to 8 need a code from elsewhere.
int engineErrorCode(QPdfDocument::Error error) {
    switch (error) {
    case QPdfDocument::Error::None:
        return 0;
    case QPdfDocument::Error::FileNotFound:
        return 2;
    case QPdfDocument::Error::InvalidFileFormat:
        return 3;
    case QPdfDocument::Error::IncorrectPassword:
        return 4;
    case QPdfDocument::Error::UnsupportedSecurityScheme:
        return 5;
    case QPdfDocument::Error::Unknown:
    case QPdfDocument::Error::DataNotYetAvailable:
        break;
    }
    // Also reached by a value that matches no case above.
    return 1;
}

} // namespace lumeno::media

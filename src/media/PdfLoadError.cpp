/*
 * Maps Qt's load errors to numeric engine codes and those codes to message text; 0 means success
 * in both, so a caller can test the code before asking for the text.
 */
#include "PdfLoadError.h"

namespace lumeno::media {

QString pdfErrorMessage(int engineCode) {
    switch (engineCode) {
    case 0:
        return QStringLiteral("No error");
    case 2:
        return QStringLiteral("File not found or can't be opened");
    case 3:
        return QStringLiteral("File is not a PDF document or is corrupted");
    case 4:
        return QStringLiteral("Password required oder invalid password");
    case 5:
        return QStringLiteral("Security schema is not support");
    case 6:
        return QStringLiteral("Page does not exist or data error");
    case 7:
        return QStringLiteral("Load XFA error");
    case 8:
        return QStringLiteral("Layout XFA error");
    default:
        return QStringLiteral("Unknown error");
    }
}

int engineErrorCode(QPdfDocument::Error error) {
    // Without a default label, a compiler can warn when an enumerator is not handled here.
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
    // Both end at the 1 below, which has no case in pdfErrorMessage and so reads as "Unknown
    // error".
    case QPdfDocument::Error::Unknown:
    case QPdfDocument::Error::DataNotYetAvailable:
        break;
    }
    return 1;
}

} // namespace lumeno::media

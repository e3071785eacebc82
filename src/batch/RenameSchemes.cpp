#include "RenameSchemes.h"

#include "core/UserError.h"
#include "process/ExactToolWord.h"

#include <QCoreApplication>

namespace lumeno::batch {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::batch::RenameSchemes)
};

// For the date schemes the last assignment whose source tag exists wins, so the capture date
// comes first, then the creation date, then the file's modification date.
QString dated(const char* format) {
    return QStringLiteral("-d ") + QLatin1String(format) +
           QStringLiteral(
               " \"-filename<filemodifydate\" \"-filename<createdate\" \"-filename<DateTimeOriginal\"");
}

} // namespace

// "$imagesize_" would be read as a tag named "imagesize_", which does not exist, and nothing would
// be renamed; the braces end the tag's name.
const std::array<RenameScheme, kRenameSchemeCount>& renameSchemes() {
    static const std::array<RenameScheme, kRenameSchemeCount> schemes{{
        {QStringLiteral("YYYYMMDD_HHMMSS_[oryginal_name]"), dated("%Y%m%d_%H%M%S%%-c_%%f.%%e")},
        {QStringLiteral("YYYYMMDD_HHMM_[oryginal_name]"), dated("%Y%m%d_%H%M%%-c_%%f.%%e")},
        {QStringLiteral("YYYYMMDD_[oryginal_name]"), dated("%Y%m%d%%-c_%%f.%%e")},
        {QStringLiteral("YYYY-MM-DD_HHMMSS_[oryginal_name]"), dated("%Y-%m-%d_%H%M%S%%-c_%%f.%%e")},
        {QStringLiteral("YYYY-MM-DD_HHMM_[oryginal_name]"), dated("%Y-%m-%d_%H%M%%-c_%%f.%%e")},
        {QStringLiteral("YYYY-MM-DD_[oryginal_name]"), dated("%Y-%m-%d%%-c_%%f.%%e")},
        {QStringLiteral("YYYYMMDD_HHMMSS"), dated("%Y%m%d_%H%M%S%%-c.%%e")},
        {QStringLiteral("[Oryginal_name]_Width_Height"), QStringLiteral("-filename<%f_$imagesize.%e")},
        {QStringLiteral("Width_Height_[Oryginal_Name]"), QStringLiteral("-filename<${imagesize}_%f.%e")},
    }};
    return schemes;
}

QStringList renameArguments(int scheme, const QString& listFile) {
    if (scheme < 0 || scheme >= kRenameSchemeCount) {
        throw core::UserError(Texts::tr("Choose a rename scheme first."));
    }
    return {QStringLiteral("-progress"), renameSchemes()[static_cast<size_t>(scheme)].argument,
            QStringLiteral("-@"), process::exactToolWord(listFile)};
}

} // namespace lumeno::batch

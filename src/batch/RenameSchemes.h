#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace lumeno::batch {

// One way of renaming files: the caption the rename page lists and the argument string handed
// to the metadata tool. The string is passed as one parameter; the tool's command-line rules
// split it into its words (the date format and the three "-filename<" assignments).
struct RenameScheme {
    QString caption;
    QString argument;
};

inline constexpr int kRenameSchemeCount = 9;

// The schemes in the order of the rename page's scheme box (and `Batch_Rename_Scheme`).
const std::array<RenameScheme, kRenameSchemeCount>& renameSchemes();

// The arguments of a rename run: "-progress", the scheme's argument string, "-@" and the list
// file's path as one word. Throws core::UserError for a scheme outside the table.
QStringList renameArguments(int scheme, const QString& listFile);

} // namespace lumeno::batch

#pragma once

#include <QString>
#include <QStringList>

namespace lumeno::batch {

// What an organise run is given: the organise page's toggles and input folder, and the output
// folder box.
struct OrganizeRequest {
    bool includeSubDirs = false;
    bool copyFiles = false;
    QString outputDir;
    QString inputDir;
};

// The metadata tool's arguments for moving (or copying) the input folder's files into
// output folder + year/month/day of the first available of capture date, creation date and
// modification date. The folders are taken literally: a "%" in them stays a "%", an output
// folder without a trailing separator gets one, and an input folder that would read as an option
// is made a relative path. Throws core::UserError when no input folder is given, or when the
// output folder's name holds a "%" code the tool would read as part of a file name (%d, %f, …).
QStringList organizeArguments(const OrganizeRequest& request);

} // namespace lumeno::batch

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace lumeno::batch {

// A batch tool of a plug-in: its program, argument template and execute mode (0 once per file,
// 1 once for all files).
struct BatchTool {
    QString executable;
    QString argumentTemplate;
    int executeMode = 0;
    QString caption{}; // its entry in the window's "Plugins:" list
};

// The argument lists of a batch-tool run, one per call of the tool, in calling order. The
// template is cut into pieces at every "/" and "#" (empty pieces dropped); in each piece
// "{OutputDir}" stands for `outputDir` and "{FILES}" for the entry (mode 0) or for all entries
// (mode 1), and in mode 1 "{Lumeno}" for `programPath`, all ignoring case. Mode 0 gives one call
// per entry, mode 1 one call, any other mode none.
//
// The template comes from the plug-in; the names and folders do not, so they never change the
// words the tool receives: placeholders are replaced in one pass (a folder named "{FILES}" stays
// that name), a piece of the template without quotes of its own reaches the tool as exactly one
// word, and in mode 1 each entry of "{FILES}" is exactly one word.
QList<QStringList> batchToolCalls(const BatchTool& tool, const QStringList& entries, const QString& outputDir,
                                  const QString& programPath);

} // namespace lumeno::batch

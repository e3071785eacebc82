#pragma once

#include "process/ToolOutputRows.h"

#include <QStringList>
#include <QWidget>

#include <vector>

class QTreeWidget;

namespace lumeno::explorer {

// The EXIF table page `TS_Exif`: every tag of the file as rows of "Name" and "Value".
class ExifTablePage : public QWidget {
    Q_OBJECT
public:
    explicit ExifTablePage(QWidget* parent = nullptr);

    QTreeWidget* LV_ExifInfo;
};

// Replaces the table's rows with one row per line (cut at ": ").
void FillTableFromLines(const QStringList& lines, QTreeWidget* table);
// Replaces the table's rows with the given ones.
void setTableRows(const std::vector<process::TableRow>& rows, QTreeWidget* table);
// The rows the table holds, in order.
std::vector<process::TableRow> tableRows(const QTreeWidget* table);

} // namespace lumeno::explorer

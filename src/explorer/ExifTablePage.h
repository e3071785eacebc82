#pragma once

#include "process/ToolOutputRows.h"

#include <QStringList>
#include <QWidget>
#include <vector>

class QTreeWidget;

namespace lumeno::explorer {

// The EXIF table page: every tag of the file as rows of "Name" and "Value".
class ExifTablePage : public QWidget {
    Q_OBJECT
public:
    explicit ExifTablePage(QWidget* parent = nullptr);

    // The table of rows the metadata reads fill.
    QTreeWidget* table() const { return table_; }

private:
    QTreeWidget* table_;
};

// Replaces the table's rows with one row per line (cut at ": ").
void fillTableFromLines(const QStringList& lines, QTreeWidget* table);
// Replaces the table's rows with the given ones.
void setTableRows(const std::vector<process::TableRow>& rows, QTreeWidget* table);
// The rows the table holds, in order.
std::vector<process::TableRow> tableRows(const QTreeWidget* table);

} // namespace lumeno::explorer

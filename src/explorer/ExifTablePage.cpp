/*
 * Shows name and value pairs in a two-column tree widget used as a flat table: text lines are cut
 * into pairs elsewhere, put in as one batch, and can be read back in display order.
 */
#include "ExifTablePage.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace lumeno::explorer {

ExifTablePage::ExifTablePage(QWidget* parent) : QWidget(parent), table_(new QTreeWidget(this)) {
    setObjectName(QStringLiteral("exifPage"));
    table_->setObjectName(QStringLiteral("table"));
    table_->setColumnCount(2);
    table_->setHeaderLabels({tr("Name"), tr("Value")});
    table_->setColumnWidth(0, 200);
    table_->setColumnWidth(1, 320);
    table_->setRootIsDecorated(false);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setUniformRowHeights(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table_);
}

void setTableRows(const std::vector<process::TableRow>& rows, QTreeWidget* table) {
    // Clearing deletes the old items, so a QTreeWidgetItem pointer kept from before this call must
    // not be used afterwards.
    table->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(rows.size()));
    for (const auto& [name, value] : rows) {
        items << new QTreeWidgetItem(QStringList{name, value});
    }
    // The table takes ownership of the items here; adding them in one call spares the view an
    // insertion per row.
    table->addTopLevelItems(items);
}

void fillTableFromLines(const QStringList& lines, QTreeWidget* table) {
    setTableRows(process::rowsFromLines(lines), table);
}

std::vector<process::TableRow> tableRows(const QTreeWidget* table) {
    std::vector<process::TableRow> rows;
    for (int i = 0; i < table->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = table->topLevelItem(i);
        rows.emplace_back(item->text(0), item->text(1));
    }
    return rows;
}

} // namespace lumeno::explorer

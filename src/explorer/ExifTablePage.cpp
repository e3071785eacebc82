#include "ExifTablePage.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace lumeno::explorer {

ExifTablePage::ExifTablePage(QWidget* parent) : QWidget(parent), LV_ExifInfo(new QTreeWidget(this)) {
    setObjectName(QStringLiteral("TS_Exif"));
    LV_ExifInfo->setObjectName(QStringLiteral("LV_ExifInfo"));
    LV_ExifInfo->setColumnCount(2);
    LV_ExifInfo->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Value")});
    LV_ExifInfo->setColumnWidth(0, 200);
    LV_ExifInfo->setColumnWidth(1, 320);
    LV_ExifInfo->setRootIsDecorated(false);
    LV_ExifInfo->setSelectionBehavior(QAbstractItemView::SelectRows);
    LV_ExifInfo->setUniformRowHeights(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(LV_ExifInfo);
}

void setTableRows(const std::vector<process::TableRow>& rows, QTreeWidget* table) {
    table->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(rows.size()));
    for (const auto& [name, value] : rows) {
        items << new QTreeWidgetItem(QStringList{name, value});
    }
    table->addTopLevelItems(items);
}

void FillTableFromLines(const QStringList& lines, QTreeWidget* table) {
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

/*
 * Builds a read-only table of keys and their meanings, with a Close button under it. The rows are
 * fetched once, in the constructor, so an open dialog keeps the texts it was built with. Its child
 * widgets belong to the dialog and are deleted with it.
 */
#include "ViewerKeysDialog.h"

#include "ViewerKeys.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lumeno::view {

ViewerKeysDialog::ViewerKeysDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("viewerKeysDialog"));
    setWindowTitle(tr("Keys of the image view"));
    const std::vector<ViewerKeyLine> lines = viewerKeyList();
    auto* table = new QTableWidget(int(lines.size()), 2, this);
    table->setObjectName(QStringLiteral("keysTable"));
    table->setHorizontalHeaderLabels({tr("Keys"), tr("Does")});
    table->verticalHeader()->hide();
    // Together with the next two settings this makes the table purely for reading: no editing,
    // selection or keyboard focus.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFocusPolicy(Qt::NoFocus);
    for (int row = 0; const ViewerKeyLine& line : lines) {
        // The table takes ownership of the items.
        table->setItem(row, 0, new QTableWidgetItem(line.keys));
        table->setItem(row, 1, new QTableWidgetItem(line.does));
        ++row;
    }
    // Has to follow the filling, as the widths are measured from the contents.
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role, so the button box reports it as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table);
    layout->addWidget(buttons);
    resize(460, 520);
}

} // namespace lumeno::view

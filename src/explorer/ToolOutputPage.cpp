/*
 * Fills the page to its edges with one read-only text box, which the page owns as its parent and
 * callers write to through output().
 */
#include "ToolOutputPage.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace lumeno::explorer {

ToolOutputPage::ToolOutputPage(QWidget* parent) : QWidget(parent), output_(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("toolOutputPage"));
    output_->setObjectName(QStringLiteral("output"));
    output_->setReadOnly(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(output_);
}

} // namespace lumeno::explorer

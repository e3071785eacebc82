/*
 * Shows the log in a read-only box, filled through append() or directly through logBox(), and
 * reports Back as a signal instead of changing the page itself.
 */
#include "LogPage.h"

#include "ControlMaking.h"
#include "SidePanel.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace lumeno::batch {

LogPage::LogPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("logPage"));
    auto* layout = new QVBoxLayout(this);
    log_ = named(new QPlainTextEdit(this), "log");
    log_->setReadOnly(true);
    layout->addWidget(log_);
    backButton_ = button(this, "logBackButton", tr("Back"), kFileListPageTag);
    layout->addWidget(backButton_, 0, Qt::AlignLeft);
    connect(backButton_, &controls::FlatButton::clicked, this, &LogPage::backRequested);
}

void LogPage::clear() {
    log_->clear();
}

// Starts a new paragraph, so lines need no line break.
void LogPage::append(const QString& line) {
    log_->appendPlainText(line);
}

} // namespace lumeno::batch

#include "ToolOutputPage.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QVBoxLayout>

namespace lumeno::explorer {

ToolOutputPage::ToolOutputPage(QWidget* parent) : QWidget(parent), Memo1(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("TabSheet2"));
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Memo1);
}

MemoOutput::MemoOutput(QPlainTextEdit* memo) : memo_(memo) {}

void MemoOutput::clear() {
    decoder_.resetState();
    if (memo_) {
        memo_->clear();
    }
}

void MemoOutput::append(const QByteArray& chunk) {
    const QString text = decoder_.decode(chunk);
    if (!memo_ || text.isEmpty()) {
        return;
    }
    QTextCursor end(memo_->document());
    end.movePosition(QTextCursor::End);
    end.insertText(text);
}

QObject* MemoOutput::owner() const {
    // The application object lives as long as any run can, unlike the window.
    return QCoreApplication::instance();
}

} // namespace lumeno::explorer

#include "MemoOutput.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace lumeno::explorer {

MemoOutput::MemoOutput(QPlainTextEdit* textBox) : textBox_(textBox) {}

void MemoOutput::clear() {
    decoder_.resetState();
    if (textBox_) {
        textBox_->clear();
    }
}

void MemoOutput::append(const QByteArray& chunk) {
    const QString text = decoder_.decode(chunk);
    if (!textBox_ || text.isEmpty()) {
        return;
    }
    QTextCursor end(textBox_->document());
    end.movePosition(QTextCursor::End);
    end.insertText(text);
}

QObject* MemoOutput::owner() const {
    // The application object lives as long as any run can, unlike the window.
    return QCoreApplication::instance();
}

} // namespace lumeno::explorer

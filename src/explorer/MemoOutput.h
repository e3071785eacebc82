#pragma once

#include "process/OutputBox.h"

#include <QPointer>
#include <QStringDecoder>

class QPlainTextEdit;

namespace lumeno::explorer {

// A text box as an output box: chunks are appended on the box's thread, and a character cut
// between two chunks is joined again. A box whose window is gone takes nothing.
class MemoOutput final : public process::OutputBox {
public:
    explicit MemoOutput(QPlainTextEdit* textBox);
    void clear() override;
    void append(const QByteArray& chunk) override;
    QObject* owner() const override;

private:
    QPointer<QPlainTextEdit> textBox_;
    QStringDecoder decoder_{QStringDecoder::Utf8};
};

} // namespace lumeno::explorer

#pragma once

#include "process/OutputBox.h"

#include <QPointer>
#include <QStringDecoder>
#include <QWidget>

#include <memory>

class QPlainTextEdit;

namespace lumeno::explorer {

// The hidden text page `TabSheet2` with `Memo1`, where the command bar's tool output and the
// metadata tool's text land. It is never shown to the user.
class ToolOutputPage : public QWidget {
    Q_OBJECT
public:
    explicit ToolOutputPage(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1;
};

// A text box as an output box: chunks are appended on the box's thread, and a character cut
// between two chunks is joined again. A box whose window is gone takes nothing.
class MemoOutput final : public process::OutputBox {
public:
    explicit MemoOutput(QPlainTextEdit* memo);
    void clear() override;
    void append(const QByteArray& chunk) override;
    QObject* owner() const override;

private:
    QPointer<QPlainTextEdit> memo_;
    QStringDecoder decoder_{QStringDecoder::Utf8};
};

} // namespace lumeno::explorer

#pragma once

#include <QWidget>

class QPlainTextEdit;

namespace lumeno::explorer {

// The hidden text page, where the command bar's tool output and the
// metadata tool's text land. It is never shown to the user.
class ToolOutputPage : public QWidget {
    Q_OBJECT
public:
    explicit ToolOutputPage(QWidget* parent = nullptr);

    // The text box the output lands in.
    QPlainTextEdit* output() const { return output_; }

private:
    QPlainTextEdit* output_;
};

} // namespace lumeno::explorer

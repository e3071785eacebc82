#pragma once

#include "QrSymbol.h"

#include <QWidget>

namespace lumeno::tools {

// Shows the QR Code of its text, scaled to whole pixels per module and centred, with the quiet
// zone in white around it.
class QrCodeView : public QWidget {
    Q_OBJECT
public:
    explicit QrCodeView(QWidget* parent = nullptr);

    const QString& text() const { return text_; }
    // Re-encodes and repaints only when `text` differs from the current one. A text that cannot
    // be encoded throws core::UserError and leaves the text and the symbol as they were.
    void setText(const QString& text);

    const QrSymbol& symbol() const { return symbol_; }
    // How many times a text was encoded since creation.
    int encodeCount() const { return encodeCount_; }

    // Pixels per module when the symbol and its quiet zone fit `area` (at least 1).
    static int modulePixels(int symbolSize, QSize area);

    QSize sizeHint() const override { return {260, 260}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QrSymbol symbol_;
    int encodeCount_ = 0;
};

} // namespace lumeno::tools

#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace lumeno::controls {
class FlatButton;
}

namespace lumeno::tools {

class QrCodeView;

// The QR Code generator: the typed text becomes a QR Code, shown in the view and
// saved as an SVG drawing. Closing only hides the window; text and symbol stay until the end.
class QrWindow : public QWidget {
    Q_OBJECT
public:
    explicit QrWindow(QWidget* parent = nullptr);

    // The window the form centres itself on when shown (the main window).
    void setCentreOn(QWidget* window) { centreOn_ = window; }

    // What the save dialog is given; the file name is the one offered next.
    struct SaveDialog {
        QString title;
        QString filter;
        QString fileName;
    };

    // The typed text, lines joined by CR LF, becomes the view's text. An empty text and a text
    // too long for a QR Code throw core::UserError; nothing changes then.
    void createCode();
    // Asks for a file and writes the shown symbol into it as SVG; cancelling writes nothing, a
    // failed write is reported in the error box.
    void saveCode();

    // What the next save dialog is given.
    const SaveDialog& saveDialog() const { return saveDialog_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void centreOnMainWindow();

    QLabel* textLabel_ = nullptr;
    QPlainTextEdit* textEdit_ = nullptr;
    QrCodeView* codeView_ = nullptr;
    controls::FlatButton* createButton_ = nullptr;
    controls::FlatButton* saveButton_ = nullptr;
    SaveDialog saveDialog_;
    QPointer<QWidget> centreOn_;
};

} // namespace lumeno::tools

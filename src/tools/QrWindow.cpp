#include "QrWindow.h"

#include "QrCodeView.h"
#include "QrSvg.h"
#include "QrSymbol.h"

#include "core/Dialogs.h"
#include "controls/DarkLook.h"
#include "controls/BgrColor.h"
#include "controls/FlatButton.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShowEvent>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>

namespace lumeno::tools {

namespace {

controls::FlatButton* commandButton(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new controls::FlatButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    controls::applyDarkCommandLook(b);
    b->setMinimumSize(std::max(140, b->fontMetrics().horizontalAdvance(caption) + 24), 34);
    return b;
}

QString picturesFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

} // namespace

QrWindow::QrWindow(QWidget* parent) : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("QRForm"));
    setWindowTitle(QStringLiteral("Lumeno QR Generator"));
    setPalette(controls::darkPalette());
    setAutoFillBackground(true);

    Label1 = new QLabel(QStringLiteral("QR Code Text:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setFixedHeight(96);
    BarcodeQR1 = new QrCodeView(this);
    BarcodeQR1->setObjectName(QStringLiteral("BarcodeQR1"));
    // Two pixels per module even for the largest symbol (177 modules and the quiet zone).
    BarcodeQR1->setFixedSize(386, 386);
    BGRASpeedButton1 = commandButton(this, "BGRASpeedButton1", QStringLiteral("Create QR Code"));
    BGRASpeedButton2 = commandButton(this, "BGRASpeedButton2", QStringLiteral("Save QR Code As..."));
    SavePictureDialog1 = {QStringLiteral("Save QR Code As"), QStringLiteral("SVG (*.svg)"),
                          picturesFolder() + QStringLiteral("/QRCode.svg")};

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->setSpacing(8);
    layout->addWidget(Label1);
    layout->addWidget(Memo1);
    layout->addWidget(BarcodeQR1, 0, Qt::AlignHCenter);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BGRASpeedButton1);
    buttons->addStretch();
    buttons->addWidget(BGRASpeedButton2);
    layout->addLayout(buttons);
    // Fixed single border: the size the contents ask for, no resizing.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(BGRASpeedButton1, &controls::FlatButton::clicked, this, &QrWindow::BGRASpeedButton1Click);
    connect(BGRASpeedButton2, &controls::FlatButton::clicked, this, &QrWindow::BGRASpeedButton2Click);
}

void QrWindow::BGRASpeedButton1Click() {
    // The view refuses an empty text and one too long for a QR Code, keeping what it shows.
    BarcodeQR1->setText(joinLinesWithCrLf(Memo1->toPlainText()));
}

void QrWindow::BGRASpeedButton2Click() {
    QString fileName = core::Dialogs::current().saveFileName(this, SavePictureDialog1.title, SavePictureDialog1.fileName,
                                                            SavePictureDialog1.filter);
    if (fileName.isEmpty()) {
        return;
    }
    if (QFileInfo(fileName).suffix().isEmpty()) {
        fileName += QStringLiteral(".svg");
    }
    saveQrSvg(fileName, BarcodeQR1->symbol());
    SavePictureDialog1.fileName = fileName;
}

void QrWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) {
        centreOnMainWindow();
    }
}

void QrWindow::centreOnMainWindow() {
    QRect over;
    if (centreOn_ && centreOn_->isVisible()) {
        over = centreOn_->frameGeometry();
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        over = screen->availableGeometry();
    }
    if (over.isValid()) {
        QRect frame = frameGeometry();
        frame.moveCenter(over.center());
        move(frame.topLeft());
    }
}

} // namespace lumeno::tools

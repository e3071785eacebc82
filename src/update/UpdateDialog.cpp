#include "UpdateDialog.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace lumeno::update {
namespace {

template <class W>
W* place(QWidget* parent, const char* name, int left, int top) {
    auto* w = new W(parent);
    w->setObjectName(QLatin1String(name));
    w->move(left, top);
    return w;
}

QLabel* label(QWidget* parent, const char* name, const QString& text, int left, int top) {
    auto* l = place<QLabel>(parent, name, left, top);
    l->setText(text);
    l->adjustSize();
    return l;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, int left) {
    auto* b = place<QPushButton>(parent, name, left, 252);
    b->setText(text);
    b->resize(75, 25);
    b->setAutoDefault(false);
    return b;
}

} // namespace

UpdateDialog::UpdateDialog(const QString& version, const QString& notes, std::function<void()> download,
                             QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("UpdateDialog"));
    setWindowTitle(QStringLiteral("Update"));
    setModal(true);
    setGeometry(100, 100, 500, 300);
    setFixedSize(500, 300);

    Lbl_Header = label(this, "Lbl_Header", QStringLiteral("An update is available."), 24, 16);
    Lbl_Version = label(this, "Lbl_Version", QStringLiteral("Version:"), 24, 35);
    Lbl_VersionValue = label(this, "Lbl_VersionValue", version, 100, 35);
    Lbl_WhatsNew = label(this, "Lbl_WhatsNew", QStringLiteral("Whats new?"), 24, 56);
    Memo_Notes = place<QPlainTextEdit>(this, "Memo_Notes", 24, 78);
    Memo_Notes->resize(457, 134);
    Memo_Notes->setReadOnly(true);
    Memo_Notes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo_Notes->setPlainText(notes);
    Lbl_Question = label(this, "Lbl_Question",
                         QStringLiteral("Would you like to download and install this update?"), 24, 216);
    Btn_Download = button(this, "Btn_Download", QStringLiteral("Download"), 24);
    Btn_No = button(this, "Btn_No", QStringLiteral("No"), 320);
    Btn_Cancel = button(this, "Btn_Cancel", QStringLiteral("Cancel"), 401);

    connect(Btn_Download, &QPushButton::clicked, this, [this, download = std::move(download)] {
        if (download) {
            download();
        }
        accept();
    });
    connect(Btn_No, &QPushButton::clicked, this, &QDialog::reject);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

} // namespace lumeno::update

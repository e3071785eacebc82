#include "AppPanel.h"

#include "core/VendorLinks.h"

#include "controls/ProgramIcons.h"
#include "controls/FlatButton.h"
#include "controls/Tag.h"
#include "controls/BgrColor.h"

#include <QGridLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace lumeno::shell {

namespace {

const QColor kPanel = controls::fromBgr(0x2B2424);
const QColor kColumn = controls::fromBgr(0x201717);
const QColor kHover = controls::fromBgr(0x4A3A3A);
const QColor kText(0xE6, 0xE6, 0xE6);
const QColor kLink(0x6F, 0xB7, 0xFF);

void colourise(QWidget* w, const QColor& background, const QColor& text = kText) {
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, background);
    pal.setColor(QPalette::WindowText, text);
    w->setPalette(pal);
}

controls::FlatButton* commandButton(const char* name, const QString& caption, int tag,
                                    const controls::ImageList* images, int imageIndex, const QColor& face) {
    auto* b = new controls::FlatButton(caption);
    b->setObjectName(QLatin1String(name));
    controls::setTag(b, tag);
    b->setNormalColor(face);
    b->setBackgroundColor(face);
    b->setHoverColor(kHover);
    b->setMinimumHeight(34);
    QPalette pal = b->palette();
    pal.setColor(QPalette::WindowText, kText);
    b->setPalette(pal);
    b->setImages(images);
    b->setImageIndex(imageIndex);
    b->setToolTip(caption);
    return b;
}

QLabel* label(const char* name, const QString& text, int tag = 0) {
    auto* l = new QLabel(text);
    l->setObjectName(QLatin1String(name));
    if (tag != 0) {
        controls::setTag(l, tag);
        l->setCursor(Qt::PointingHandCursor);
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, kLink);
        l->setPalette(pal);
    }
    return l;
}

controls::ImageList panelIcons() {
    controls::ImageList l({16, 16});
    using controls::Glyph;
    for (Glyph g : {Glyph::Open, Glyph::Exit, Glyph::Help, Glyph::Settings, Glyph::Batch, Glyph::Update, Glyph::Link}) {
        l.add(controls::glyphIcon(g));
    }
    return l;
}

} // namespace

AppPanel::AppPanel(QWidget* parent) : QWidget(parent), icons_(panelIcons()) {
    setObjectName(QStringLiteral("AppPanel"));
    resize(628, 263);
    colourise(this, kPanel);
    const controls::ImageList* icons = &icons_;

    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFixedWidth(210);
    colourise(Panel2, kColumn);
    Bnt_AppPanel_Open = commandButton("Bnt_AppPanel_Open", QStringLiteral("Open"), 312, icons, 0, kColumn);
    Bnt_AppPanel_Close =
        commandButton("Bnt_AppPanel_Close", QStringLiteral("Close"), 310, icons, 1, kColumn);
    Bnt_AppPanel_Help = commandButton("Bnt_AppPanel_Help", QStringLiteral("Help"), 311, icons, 2, kColumn);
    Bnt_AppPanel_Settings =
        commandButton("Bnt_AppPanel_Settings", QStringLiteral("Settings"), 291, icons, 3, kColumn);
    Bnt_AppPanel_Batch = commandButton("Bnt_AppPanel_Batch", QStringLiteral("Batch Rename/Conversion"), 293, icons, 4, kColumn);
    Bnt_AppPanel_Update =
        commandButton("Bnt_AppPanel_Update", QStringLiteral("Check for update"), 292, icons, 5, kColumn);
    auto* column = new QVBoxLayout(Panel2);
    column->setContentsMargins(0, 4, 0, 4);
    column->setSpacing(0);
    column->addWidget(Bnt_AppPanel_Open);
    column->addWidget(Bnt_AppPanel_Close);
    column->addStretch(1);
    column->addWidget(Bnt_AppPanel_Help);
    column->addWidget(Bnt_AppPanel_Settings);
    column->addWidget(Bnt_AppPanel_Batch);
    column->addWidget(Bnt_AppPanel_Update);

    PageControl2 = new QStackedWidget(this);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    TS_Help = new QWidget;
    TS_Help->setObjectName(QStringLiteral("TS_Help"));
    Bnt_AppPanel_Help_Homepage = commandButton("Bnt_AppPanel_Help_Homepage", QStringLiteral("Lumeno Home Page"), 300, icons, 6, kPanel);
    Bnt_AppPanel_Help_Support = commandButton("Bnt_AppPanel_Help_Support", QStringLiteral("Lumeno Help and Support"),
                                              301, icons, 6, kPanel);
    Bnt_AppPanel_Help_Docs = commandButton("Bnt_AppPanel_Help_Docs", QStringLiteral("Lumeno Documentation"), 302, icons, 6, kPanel);
    Bnt_AppPanel_Help_History = commandButton("Bnt_AppPanel_Help_History", QStringLiteral("Lumeno Revision History"),
                                              303, icons, 6, kPanel);
    auto* help = new QVBoxLayout(TS_Help);
    help->setContentsMargins(12, 12, 12, 12);
    help->setSpacing(2);
    for (auto* b : {Bnt_AppPanel_Help_Homepage, Bnt_AppPanel_Help_Support, Bnt_AppPanel_Help_Docs,
                    Bnt_AppPanel_Help_History}) {
        help->addWidget(b);
    }
    help->addStretch(1);

    TS_About = new QWidget;
    TS_About->setObjectName(QStringLiteral("TS_About"));
    Label10 = label("Label10", QStringLiteral("OKR :: Lumeno2"));
    QFont title = Label10->font();
    title.setPointSizeF(title.pointSizeF() * 1.6);
    title.setBold(true);
    Label10->setFont(title);
    lbl_apppanel_about_version = label("lbl_apppanel_about_version", QStringLiteral("Version:"));
    lbl_apppanel_about_appver_value = label("lbl_apppanel_about_appver_value", QString());
    lbl_apppanel_about_author = label("lbl_apppanel_about_author", QStringLiteral("Author:"));
    lbl_apppanel_about_authorvalue = label("lbl_apppanel_about_authorvalue", core::vendor::kAuthor);
    lbl_apppanel_about_www = label("lbl_apppanel_about_www", QStringLiteral("WWW:"));
    lbl_apppanel_about_wwwvalue = label("lbl_apppanel_about_wwwvalue", core::vendor::kWebSite, 1);
    lbl_apppanel_about_email = label("lbl_apppanel_about_email", QStringLiteral("E-Mail:"));
    lbl_apppanel_about_emailvalue = label("lbl_apppanel_about_emailvalue", core::vendor::kEmail, 2);
    auto* about = new QGridLayout(TS_About);
    about->setContentsMargins(16, 14, 16, 12);
    about->setHorizontalSpacing(14);
    about->addWidget(Label10, 0, 0, 1, 2);
    about->setRowMinimumHeight(1, 12);
    int row = 2;
    for (auto [name, value] : {std::pair{lbl_apppanel_about_version, lbl_apppanel_about_appver_value},
                               std::pair{lbl_apppanel_about_author, lbl_apppanel_about_authorvalue},
                               std::pair{lbl_apppanel_about_www, lbl_apppanel_about_wwwvalue},
                               std::pair{lbl_apppanel_about_email, lbl_apppanel_about_emailvalue}}) {
        about->addWidget(name, row, 0);
        about->addWidget(value, row, 1);
        ++row;
    }
    about->setColumnStretch(1, 1);
    about->setRowStretch(row, 1);
    PageControl2->addWidget(TS_Help);
    PageControl2->addWidget(TS_About);
    PageControl2->setCurrentWidget(TS_About);

    Panel3 = new QWidget(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setFixedHeight(26);
    colourise(Panel3, kColumn);
    lbl_apppanel_down_webpage = label("lbl_apppanel_down_webpage", core::vendor::kWebSite, 1);
    auto* strip = new QHBoxLayout(Panel3);
    strip->setContentsMargins(10, 0, 10, 0);
    strip->addStretch(1);
    strip->addWidget(lbl_apppanel_down_webpage);

    auto* right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    right->addWidget(PageControl2, 1);
    right->addWidget(Panel3);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel2);
    layout->addLayout(right, 1);
}

QList<controls::FlatButton*> AppPanel::commandButtons() const {
    return {Bnt_AppPanel_Open,          Bnt_AppPanel_Close,        Bnt_AppPanel_Help,
            Bnt_AppPanel_Settings,      Bnt_AppPanel_Batch,        Bnt_AppPanel_Update,
            Bnt_AppPanel_Help_Homepage, Bnt_AppPanel_Help_Support, Bnt_AppPanel_Help_Docs,
            Bnt_AppPanel_Help_History};
}

QList<QLabel*> AppPanel::clickableLabels() const {
    return {lbl_apppanel_about_wwwvalue, lbl_apppanel_about_emailvalue, lbl_apppanel_down_webpage};
}

} // namespace lumeno::shell

#include "AlbumWizard.h"

#include "ColourText.h"
#include "AlbumWorker.h"

#include "core/Dialogs.h"

#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace lumeno::album {

namespace {

const QString kBackground = QStringLiteral("#2A2627");
const QString kText = QStringLiteral("#fff");

template <typename W> W* named(W* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QLabel* heading(const QString& text, const char* name, QWidget* parent) {
    auto* label = named(new QLabel(text, parent), name);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 1.5);
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

ColourSwatch::ColourSwatch(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::Box);
    setFixedSize(48, 24);
    setCursor(Qt::PointingHandCursor);
    setAutoFillBackground(true);
}

void ColourSwatch::setColour(const QColor& colour) {
    colour_ = colour;
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
}

void ColourSwatch::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit clicked();
    }
    QFrame::mousePressEvent(event);
}

AlbumWizard::AlbumWizard(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AlbumWizard"));
    auto* outer = new QVBoxLayout(this);

    Panel1 = named(new QFrame(this), "Panel1");
    auto* header = new QHBoxLayout(Panel1);
    header->addWidget(heading(QStringLiteral("Lumeno Web Album Creator"), "Panel1Caption", Panel1), 1);
    WAC_bt_Next = named(new QPushButton(QStringLiteral("Next"), Panel1), "WAC_bt_Next");
    header->addWidget(WAC_bt_Next);
    outer->addWidget(Panel1);

    Notebook1 = named(new QStackedWidget(this), "Notebook1");
    outer->addWidget(Notebook1, 1);

    // First page: what the album looks like.
    Page2 = named(new QWidget, "Page2");
    auto* customize = new QVBoxLayout(Page2);
    WAC_lbl_Customize = heading(QStringLiteral("Customize"), "WAC_lbl_Customize", Page2);
    customize->addWidget(WAC_lbl_Customize);
    auto* form = new QFormLayout;
    WAC_lb_Caption = named(new QLabel(QStringLiteral("Caption:"), Page2), "WAC_lb_Caption");
    WAC_Ed_Caption = named(new QLineEdit(Page2), "WAC_Ed_Caption");
    form->addRow(WAC_lb_Caption, WAC_Ed_Caption);
    WAC_lb_description = named(new QLabel(QStringLiteral("Description:"), Page2), "WAC_lb_description");
    WAC_Ed_Desc = named(new QLineEdit(Page2), "WAC_Ed_Desc");
    form->addRow(WAC_lb_description, WAC_Ed_Desc);
    WAC_lb_color_bg = named(new QLabel(QStringLiteral("Background color:"), Page2), "WAC_lb_color_bg");
    WAC_Ed_bgcolor = named(new QLineEdit(kBackground, Page2), "WAC_Ed_bgcolor");
    Panel2 = named(new ColourSwatch(Page2), "Panel2");
    auto* bgRow = new QHBoxLayout;
    bgRow->addWidget(WAC_Ed_bgcolor, 1);
    bgRow->addWidget(Panel2);
    form->addRow(WAC_lb_color_bg, bgRow);
    WAC_lb_color_txt = named(new QLabel(QStringLiteral("Text color:"), Page2), "WAC_lb_color_txt");
    WAC_Ed_textcolor = named(new QLineEdit(kText, Page2), "WAC_Ed_textcolor");
    Panel3 = named(new ColourSwatch(Page2), "Panel3");
    auto* textRow = new QHBoxLayout;
    textRow->addWidget(WAC_Ed_textcolor, 1);
    textRow->addWidget(Panel3);
    form->addRow(WAC_lb_color_txt, textRow);
    customize->addLayout(form);
    customize->addStretch(1);
    Panel2->setColour(textToColour(kBackground));
    Panel3->setColour(textToColour(kText));
    Notebook1->addWidget(Page2);

    // Second page: the pictures and where the album goes.
    Page3 = named(new QWidget, "Page3");
    auto* files = new QVBoxLayout(Page3);
    WAC_lbl_AddFiles = heading(QStringLiteral("Add files"), "WAC_lbl_AddFiles", Page3);
    files->addWidget(WAC_lbl_AddFiles);
    ListBox1 = named(new QListWidget(Page3), "ListBox1");
    files->addWidget(ListBox1, 1);
    auto* bottom = new QHBoxLayout;
    WAC_bt_Next1 = named(new QPushButton(QStringLiteral("Add from disk"), Page3), "WAC_bt_Next1");
    bottom->addWidget(WAC_bt_Next1);
    WAC_ed_output = named(new QLineEdit(defaultOutputFolder(), Page3), "WAC_ed_output");
    bottom->addWidget(WAC_ed_output, 1);
    files->addLayout(bottom);
    Notebook1->addWidget(Page3);

    // Third page: the run's log.
    Page4 = named(new QWidget, "Page4");
    auto* logPage = new QVBoxLayout(Page4);
    ListBox2 = named(new QListWidget(Page4), "ListBox2");
    logPage->addWidget(ListBox2);
    Notebook1->addWidget(Page4);

    Notebook1->setCurrentWidget(Page2);

    connect(WAC_bt_Next, &QPushButton::clicked, this, &AlbumWizard::WAC_bt_NextClick);
    connect(WAC_bt_Next1, &QPushButton::clicked, this, &AlbumWizard::WAC_bt_Next1Click);
    connect(Panel2, &ColourSwatch::clicked, this, &AlbumWizard::Panel2Click);
    connect(Panel3, &ColourSwatch::clicked, this, &AlbumWizard::Panel3Click);
}

AlbumWizard::~AlbumWizard() = default;

QString AlbumWizard::defaultOutputFolder() {
    QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (pictures.isEmpty()) {
        pictures = QDir::homePath();
    }
    return QDir::toNativeSeparators(pictures + QLatin1Char('/') + QStringLiteral("LQ_WACreator"));
}

AlbumInputs AlbumWizard::inputs() const {
    AlbumInputs in;
    in.page.caption = WAC_Ed_Caption->text();
    in.page.description = WAC_Ed_Desc->text();
    in.page.backgroundColour = WAC_Ed_bgcolor->text();
    in.page.textColour = WAC_Ed_textcolor->text();
    for (int i = 0; i < ListBox1->count(); ++i) {
        in.sourceFiles << ListBox1->item(i)->text();
    }
    in.outputFolder = WAC_ed_output->text();
    // The asset archive sits in the program folder, the current folder of a started program.
    in.assetArchive = QDir::current().absoluteFilePath(QStringLiteral("WAC.zip"));
    return in;
}

void AlbumWizard::appendLog(const QString& line) {
    ListBox2->addItem(line);
    ListBox2->scrollToBottom();
}

void AlbumWizard::WAC_bt_NextClick() {
    // Checked in this order so one click moves one page.
    if (Notebook1->currentWidget() == Page3) {
        Notebook1->setCurrentWidget(Page4);
        worker_ = new AlbumWorker(this, inputs());
        worker_->start();
    }
    if (Notebook1->currentWidget() == Page2) {
        Notebook1->setCurrentWidget(Page3);
    }
}

void AlbumWizard::WAC_bt_Next1Click() {
    const QStringList chosen = core::Dialogs::current().openFileNames(
        this, QStringLiteral("Add pictures"), QString(),
        QStringLiteral("Graphic (*.png *.jpg *.webp *.PNG *.JPG *.WEBP)"));
    for (const QString& path : chosen) {
        ListBox1->addItem(path);
    }
}

void AlbumWizard::chooseColour(ColourSwatch* swatch, QLineEdit* edit) {
    const std::optional<QColor> colour = core::Dialogs::current().chooseColor(this, swatch->colour());
    if (colour && colour->isValid()) {
        swatch->setColour(*colour);
        edit->setText(colourToText(*colour));
    }
}

void AlbumWizard::Panel2Click() {
    chooseColour(Panel2, WAC_Ed_bgcolor);
}

void AlbumWizard::Panel3Click() {
    chooseColour(Panel3, WAC_Ed_textcolor);
}

} // namespace lumeno::album

/*
 * Builds a dark panel with a column of command buttons on the left, a stack of help, about and
 * recent-files pages on the right and a link strip beneath the pages. Command buttons and links
 * only carry a tag saying what they stand for; commandButtons() and clickableLabels() hand them
 * out. Recent-file entries instead emit recentFileChosen() with their path. While shown, the panel
 * filters the events of the whole application and hides on Escape or on a press outside itself and
 * its opener.
 */
#include "AppPanel.h"

#include "controls/BgrColor.h"
#include "controls/Command.h"
#include "controls/CommandDispatcher.h"
#include "controls/FlatButton.h"
#include "controls/ProgramIcons.h"
#include "controls/Tag.h"
#include "core/VendorLinks.h"

#include <QApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace lumeno::shell {

namespace {

const QColor kPanel = controls::fromBgr(0x2B2424);
const QColor kColumn = controls::fromBgr(0x201717);
const QColor kHover = controls::fromBgr(0x4A3A3A);
const QColor kText(0xE6, 0xE6, 0xE6);
const QColor kLink(0x6F, 0xB7, 0xFF);

// Without autoFillBackground a plain child widget paints no background, and the Window colour set
// here would not show.
void colourise(QWidget* w, const QColor& background, const QColor& text = kText) {
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, background);
    pal.setColor(QPalette::WindowText, text);
    w->setPalette(pal);
}

using controls::Command;
using controls::LinkLabel;

// The button has no parent yet; the layout it is added to gives it one. face should be the colour
// of the surface beneath, as it serves as both normal and background colour: kColumn in the
// command column, kPanel on the help page.
controls::FlatButton* commandButton(const char* name, const QString& caption, Command command,
                                    const controls::ImageList* images, int imageIndex, const QColor& face) {
    auto* b = new controls::FlatButton(caption);
    b->setObjectName(QLatin1String(name));
    controls::setTag(b, command);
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

QLabel* label(const char* name, const QString& text) {
    auto* l = new QLabel(text);
    l->setObjectName(QLatin1String(name));
    return l;
}

// A label that opens one of the vendor's addresses when clicked.
QLabel* linkLabel(const char* name, const QString& text, LinkLabel link) {
    QLabel* l = label(name, text);
    controls::setTag(l, link);
    l->setCursor(Qt::PointingHandCursor);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, kLink);
    l->setPalette(pal);
    return l;
}

controls::ImageList panelIcons() {
    controls::ImageList l({16, 16});
    using controls::Glyph;
    // The order sets the image indexes passed to commandButton(): Open is 0, Exit 1 and so on up
    // to Link at 6. Add new glyphs at the end, or the numbers at the buttons must change too.
    for (Glyph g :
         {Glyph::Open, Glyph::Exit, Glyph::Help, Glyph::Settings, Glyph::Batch, Glyph::Update, Glyph::Link}) {
        l.add(controls::glyphIcon(g));
    }
    return l;
}

} // namespace

// The buttons are given the address of icons_, not a copy, so it is filled before the build
// methods run.
AppPanel::AppPanel(QWidget* parent) : QWidget(parent), icons_(panelIcons()) {
    setObjectName(QStringLiteral("appPanel"));
    resize(628, 263);
    colourise(this, kPanel);
    buildCommandColumn();
    panelPages_ = new QStackedWidget(this);
    panelPages_->setObjectName(QStringLiteral("panelPages"));
    // The pages are built without a parent and become children of the stack when added below, so
    // each must be built before its addWidget() call.
    buildHelpPage();
    buildAboutPage();
    buildRecentPage();
    panelPages_->addWidget(helpPage_);
    panelPages_->addWidget(aboutPage_);
    panelPages_->addWidget(recentPage_);
    panelPages_->setCurrentWidget(aboutPage_);
    buildLinkStrip();

    auto* right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    right->addWidget(panelPages_, 1);
    right->addWidget(linkStrip_);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(commandColumn_);
    layout->addLayout(right, 1);
}

void AppPanel::buildCommandColumn() {
    const controls::ImageList* icons = &icons_;
    commandColumn_ = new QWidget(this);
    commandColumn_->setObjectName(QStringLiteral("commandColumn"));
    commandColumn_->setFixedWidth(210);
    colourise(commandColumn_, kColumn);
    openFileButton_ = commandButton("openFileButton", tr("Open"), Command::OpenFileDialog, icons, 0, kColumn);
    recentFilesButton_ =
        commandButton("recentFilesButton", tr("Recent files"), Command::ShowRecentFiles, icons, 0, kColumn);
    exitButton_ = commandButton("exitButton", tr("Close"), Command::CloseWindow, icons, 1, kColumn);
    helpButton_ = commandButton("helpButton", tr("Help"), Command::ShowHelp, icons, 2, kColumn);
    settingsButton_ =
        commandButton("settingsButton", tr("Settings"), Command::ShowSettings, icons, 3, kColumn);
    batchButton_ = commandButton("batchButton", tr("Batch Rename/Conversion"), Command::OpenBatchWindow,
                                 icons, 4, kColumn);
    updateButton_ =
        commandButton("updateButton", tr("Check for update"), Command::CheckForUpdate, icons, 5, kColumn);
    auto* column = new QVBoxLayout(commandColumn_);
    column->setContentsMargins(0, 4, 0, 4);
    column->setSpacing(0);
    column->addWidget(openFileButton_);
    column->addWidget(recentFilesButton_);
    column->addWidget(exitButton_);
    column->addStretch(1);
    column->addWidget(helpButton_);
    column->addWidget(settingsButton_);
    column->addWidget(batchButton_);
    column->addWidget(updateButton_);
    // 210 pixels, or what the longest caption of a longer language needs; the panel keeps its size.
    int width = 210;
    for (const controls::FlatButton* button : {openFileButton_, recentFilesButton_, exitButton_, helpButton_,
                                               settingsButton_, batchButton_, updateButton_}) {
        // A caption extent of 230 makes the column 234 wide; at the initial panel width of 628
        // that leaves 394 for the pages instead of 418.
        width = std::max(width, button->captionExtent() + 4);
    }
    commandColumn_->setFixedWidth(width);
}

void AppPanel::buildHelpPage() {
    const controls::ImageList* icons = &icons_;
    helpPage_ = new QWidget;
    helpPage_->setObjectName(QStringLiteral("helpPage"));
    homePageButton_ =
        commandButton("homePageButton", tr("Lumeno Home Page"), Command::OpenHomePage, icons, 6, kPanel);
    supportButton_ = commandButton("supportButton", tr("Lumeno Help and Support"), Command::OpenSupportForum,
                                   icons, 6, kPanel);
    documentationButton_ = commandButton("documentationButton", tr("Lumeno Documentation"),
                                         Command::OpenDocumentation, icons, 6, kPanel);
    historyButton_ = commandButton("historyButton", tr("Lumeno Revision History"), Command::OpenChangeLog,
                                   icons, 6, kPanel);
    auto* help = new QVBoxLayout(helpPage_);
    help->setContentsMargins(12, 12, 12, 12);
    help->setSpacing(2);
    for (auto* b : {homePageButton_, supportButton_, documentationButton_, historyButton_}) {
        help->addWidget(b);
    }
    help->addStretch(1);
}

void AppPanel::buildAboutPage() {
    aboutPage_ = new QWidget;
    aboutPage_->setObjectName(QStringLiteral("aboutPage"));
    aboutTitleLabel_ = label("aboutTitleLabel", QStringLiteral("OKR :: Lumeno2"));
    QFont title = aboutTitleLabel_->font();
    title.setPointSizeF(title.pointSizeF() * 1.6);
    title.setBold(true);
    aboutTitleLabel_->setFont(title);
    versionCaptionLabel_ = label("versionCaptionLabel", tr("Version:"));
    aboutVersionLabel_ = label("aboutVersionLabel", QString());
    authorCaptionLabel_ = label("authorCaptionLabel", tr("Author:"));
    authorLabel_ = label("authorLabel", core::vendor::kAuthor);
    webSiteCaptionLabel_ = label("webSiteCaptionLabel", tr("WWW:"));
    webSiteLabel_ = linkLabel("webSiteLabel", core::vendor::kWebSite, LinkLabel::WebSite);
    emailCaptionLabel_ = label("emailCaptionLabel", tr("E-Mail:"));
    emailLabel_ = linkLabel("emailLabel", core::vendor::kEmail, LinkLabel::MailAddress);
    auto* about = new QGridLayout(aboutPage_);
    about->setContentsMargins(16, 14, 16, 12);
    about->setHorizontalSpacing(14);
    about->addWidget(aboutTitleLabel_, 0, 0, 1, 2);
    // Row 1 holds no widgets and only makes a gap below the title, which is why the pairs start at
    // row 2.
    about->setRowMinimumHeight(1, 12);
    int row = 2;
    for (auto [name, value] :
         {std::pair{versionCaptionLabel_, aboutVersionLabel_}, std::pair{authorCaptionLabel_, authorLabel_},
          std::pair{webSiteCaptionLabel_, webSiteLabel_}, std::pair{emailCaptionLabel_, emailLabel_}}) {
        about->addWidget(name, row, 0);
        about->addWidget(value, row, 1);
        ++row;
    }
    about->setColumnStretch(1, 1);
    // After the four pairs row is 6, an empty row that takes the spare height and keeps the text
    // at the top.
    about->setRowStretch(row, 1);
}

void AppPanel::buildRecentPage() {
    recentPage_ = new QWidget;
    recentPage_->setObjectName(QStringLiteral("recentPage"));
    auto* title = label("recentTitleLabel", tr("Recent files"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    noRecentLabel_ = label("noRecentLabel", tr("No file opened yet."));
    auto* entries = new QWidget;
    entries->setObjectName(QStringLiteral("recentEntries"));
    recentList_ = new QVBoxLayout(entries);
    recentList_->setContentsMargins(0, 0, 0, 0);
    recentList_->setSpacing(0);
    // setRecentFiles() counts on this stretch being the last item of the layout.
    recentList_->addStretch(1);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("recentList"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(entries);
    colourise(entries, kPanel);
    auto* page = new QVBoxLayout(recentPage_);
    page->setContentsMargins(12, 8, 12, 4);
    page->setSpacing(4);
    page->addWidget(title);
    page->addWidget(noRecentLabel_);
    page->addWidget(scroll, 1);
}

// Replaces the whole list. The search by type works because the entries are the only FlatButtons
// on the recent page; another one placed there would be deleted along with them.
void AppPanel::setRecentFiles(const QStringList& files) {
    for (controls::FlatButton* old : recentPage_->findChildren<controls::FlatButton*>()) {
        // Later, as the list may be refilled from one of its own entries' clicks.
        old->setParent(nullptr);
        // Losing its parent has already taken the entry out of the layout and out of reach of the
        // next findChildren(), so only the object itself waits for the event loop.
        old->deleteLater();
    }
    noRecentLabel_->setVisible(files.isEmpty());
    for (int number = 1; const QString& path : files) {
        auto* entry = new controls::FlatButton(QFileInfo(path).fileName());
        entry->setObjectName(QStringLiteral("recentFile%1").arg(number++));
        // The caption is just the file name, so the full path here tells files of the same name
        // apart.
        entry->setToolTip(path);
        entry->setNormalColor(kPanel);
        entry->setBackgroundColor(kPanel);
        entry->setHoverColor(kHover);
        entry->setFixedHeight(20);
        QPalette pal = entry->palette();
        pal.setColor(QPalette::WindowText, kText);
        entry->setPalette(pal);
        // Above the stretch that keeps the entries at the top.
        recentList_->insertWidget(recentList_->count() - 1, entry);
        // A file to open rather than a command of the table, so not through the shared handler.
        connect(entry, &controls::FlatButton::clicked, this, [this, path] { emit recentFileChosen(path); });
    }
}

void AppPanel::showRecentFiles() {
    panelPages_->setCurrentWidget(recentPage_);
}

void AppPanel::buildLinkStrip() {
    linkStrip_ = new QWidget(this);
    linkStrip_->setObjectName(QStringLiteral("linkStrip"));
    linkStrip_->setFixedHeight(26);
    colourise(linkStrip_, kColumn);
    stripWebSiteLabel_ = linkLabel("stripWebSiteLabel", core::vendor::kWebSite, LinkLabel::WebSite);
    auto* strip = new QHBoxLayout(linkStrip_);
    strip->setContentsMargins(10, 0, 10, 0);
    strip->addStretch(1);
    strip->addWidget(stripWebSiteLabel_);
}

// A new command button has to be added here as well, or code that walks this list will miss it.
// The recent-file entries are left out, as they carry no command tag.
QList<controls::FlatButton*> AppPanel::commandButtons() const {
    return {openFileButton_, recentFilesButton_,   exitButton_,   helpButton_,
            settingsButton_, batchButton_,         updateButton_, homePageButton_,
            supportButton_,  documentationButton_, historyButton_};
}

void AppPanel::setVersion(const QString& version) {
    aboutVersionLabel_->setText(version);
}

void AppPanel::showAbout() {
    panelPages_->setCurrentWidget(aboutPage_);
}

void AppPanel::showHelp() {
    panelPages_->setCurrentWidget(helpPage_);
}

// Pairs with hideEvent(), so the filter runs only while the panel is shown. A second show event
// without a hide between does no harm, as Qt keeps one entry per filter object.
void AppPanel::showEvent(QShowEvent* event) {
    // Keys and clicks anywhere in the program, while the panel is open.
    qApp->installEventFilter(this);
    QWidget::showEvent(event);
}

void AppPanel::hideEvent(QHideEvent* event) {
    qApp->removeEventFilter(this);
    QWidget::hideEvent(event);
}

// True when the point lies in area and the event went to a widget of the same window. The window
// test matters when a dialog covers the panel: a press in the dialog can have coordinates inside
// the panel without being a press on it. A null area gives false.
bool AppPanel::hits(const QWidget* area, const QWidget* target, QPointF global) {
    return area && target->window() == area->window() &&
           area->rect().contains(area->mapFromGlobal(global).toPoint());
}

bool AppPanel::eventFilter(QObject* watched, QEvent* event) {
    auto* target = qobject_cast<QWidget*>(watched);
    // An application-wide filter also sees events for objects that are not widgets, such as
    // QWindow; these pass untouched. The visibility test covers events that still arrive once
    // hide() has been called.
    if (!target || !isVisible()) {
        return QWidget::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::KeyPress:
        // Escape counts only in the panel's own window, so a dialog keeps it for itself. It is
        // consumed here, so the focused widget does not act on it as well.
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && target->window() == window()) {
            hide();
            return true;
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // Judged by where the click is, so a click that its widget passes on to the window
        // behind counts where it happened. The click itself goes on to what it hit.
        const QPointF global = static_cast<QMouseEvent*>(event)->globalPosition();
        // A press on the opener leaves the panel open, so the panel is still visible when the
        // opener gets that press. A press in a window that holds neither closes the panel wherever
        // it lands.
        if (!hits(this, target, global) && !hits(opener_, target, global)) {
            hide();
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// QLabel has no clicked signal, so the user of this list has to watch the labels' mouse events and
// read the tag to tell which address is meant.
QList<QLabel*> AppPanel::clickableLabels() const {
    return {webSiteLabel_, emailLabel_, stripWebSiteLabel_};
}

} // namespace lumeno::shell

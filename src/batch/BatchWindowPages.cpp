/*
 * Builds the batch window's controls: buildLeftPanel fills a layout handed in by the caller, and
 * the five page builders each return one finished page widget. Each builder creates a control
 * under a Qt parent, stores its pointer in a window member, gives it a name and often a tag, then
 * places it in a layout. The window members are the shared state, so code that uses a control must
 * run after the builder that makes it. No signals are connected and no settings are read here; the
 * values set are only starting values. Qt's parent tree owns the widgets, so the stored pointers
 * must not be deleted separately.
 */
#include "BatchWindow.h"

#include "RenameSchemes.h"

#include "BatchWidgets.h"

#include "BatchBrowser.h"
#include "BatchConversionThread.h"
#include "ConversionRun.h"
#include "imaging/OutputFormats.h"
#include "Watermark.h"

#include "core/AppState.h"
#include "core/Dialogs.h"
#include "core/IniFile.h"
#include "core/UserError.h"
#include "imaging/FormatRegistry.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QThread>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>

namespace lumeno::batch {

// The window's panels and pages with their controls, captions and tags.

void BatchWindow::buildLeftPanel(QVBoxLayout* left) {
    // The panel helper creates the layout and hands it back through this pointer, whose declared
    // type picks the kind: QVBoxLayout here, QGridLayout in the panels that need columns. The
    // pointer is usable only after the panel call.
    QVBoxLayout* modes = nullptr;
    OKRGroupBox1 = panel(this, "OKRGroupBox1", QStringLiteral("Batch Mode"), modes);
    // Parenting each option to OKRGroupBox1 makes the five modes mutually exclusive, since Qt
    // groups sibling radio buttons automatically. The tag is the mode's number and does not follow
    // the display order: Conversion is listed first but carries 5.
    auto mode = [&](const char* name, const QString& caption, int tag) {
        auto* option = named(new QRadioButton(caption, OKRGroupBox1), name);
        setTag(option, tag);
        modes->addWidget(option);
        return option;
    };
    BRB_BatchMode_Conversion = mode("BRB_BatchMode_Conversion", QStringLiteral("Conversion"), 5);
    BRB_BatchMode_Rename = mode("BRB_BatchMode_Rename", QStringLiteral("Rename Files"), 1);
    BRB_BatchMode_RenameDir = mode("BRB_BatchMode_RenameDir", QStringLiteral("Rename All Files in Directory"), 2);
    BRB_BatchMode_Organize = mode("BRB_BatchMode_Organize", QStringLiteral("Organize Files"), 3);
    BRB_BatchMode_Plugins = mode("BRB_BatchMode_Plugins", QStringLiteral("Plugins:"), 4);
    // One mode is checked from the start, so the group has a selection before any settings are
    // applied. Checking another option clears this one.
    BRB_BatchMode_Rename->setChecked(true);
    CB_PluginList = named(new QComboBox(OKRGroupBox1), "CB_PluginList");
    modes->addWidget(CB_PluginList);
    left->addWidget(OKRGroupBox1);

    QVBoxLayout* conv = nullptr;
    OKRPanel1 = panel(this, "OKRPanel1", QStringLiteral("Conversion"), conv);
    Label5 = named(new QLabel(QStringLiteral("Output format:"), OKRPanel1), "Label5");
    ComboBox2 = named(new QComboBox(OKRPanel1), "ComboBox2");
    // Entries are added in registry order, so a row in the combo box is also the index to pass to
    // batchFormat: row 3 is batchFormat(3). Sorting the box or inserting an extra row would break
    // that match.
    for (int i = 0; i < imaging::kBatchFormatCount; ++i) {
        ComboBox2->addItem(QString::fromLatin1(imaging::batchFormat(i)->caption));
    }
    // This selects the second format and has to follow the loop, because the row must exist. With
    // fewer than two formats the box would be left with no current entry.
    ComboBox2->setCurrentIndex(1);
    Btn_Advanced1 = button(OKRPanel1, "Btn_Advanced1", QStringLiteral("Options"));
    conv->addWidget(Label5);
    conv->addWidget(ComboBox2);
    conv->addWidget(Btn_Advanced1);
    left->addWidget(OKRPanel1);

    // These three belong to the window and not to OKRPanel1, so disabling or hiding the conversion
    // panel leaves them alone. Their tags, 101 to 103, do not follow the order in which they are
    // stacked.
    Btn_Advanced = button(this, "Btn_Advanced", QStringLiteral("Advanced"), 102);
    Btn_CancelBatch1 = button(this, "Btn_CancelBatch1", QStringLiteral("Rename Options"), 101);
    Btn_OrganizeOpt = button(this, "Btn_OrganizeOpt", QStringLiteral("Organize Options"), 103);
    left->addWidget(Btn_Advanced);
    left->addWidget(Btn_CancelBatch1);
    left->addWidget(Btn_OrganizeOpt);

    Label10 = named(new QLabel(QStringLiteral("Output Dir:"), this), "Label10");
    Edt_OutputDir = named(new QLineEdit(this), "Edt_OutputDir");
    SpeedButton3 = button(this, "SpeedButton3", QStringLiteral("..."), 0);
    // The row is created without a parent; addLayout below hands it to the left column, which then
    // owns it. The line edit and its browse button already have the window as parent.
    auto* dirRow = new QHBoxLayout;
    dirRow->addWidget(Edt_OutputDir);
    dirRow->addWidget(SpeedButton3);
    left->addWidget(Label10);
    left->addLayout(dirRow);
    // The stretch takes up the spare height, which keeps the progress bar and the Start and Cancel
    // row at the bottom of the column.
    left->addStretch();

    ProgressBar_Batch = named(new QProgressBar(this), "ProgressBar_Batch");
    // The maximum is 1 because a range of 0 to 0 would turn the bar into a moving busy indicator.
    // The idle bar reads "0 / 1"; with a range of 0 to 12 and a value of 5 it would read "5 / 12".
    ProgressBar_Batch->setRange(0, 1);
    ProgressBar_Batch->setValue(0);
    ProgressBar_Batch->setFormat(QStringLiteral("%v / %m"));
    left->addWidget(ProgressBar_Batch);
    Btn_StartBatch = button(this, "Btn_StartBatch", QStringLiteral("Start"));
    Btn_CancelBatch = button(this, "Btn_CancelBatch", QStringLiteral("Cancel"));
    // No run exists while the window is being built, so Cancel starts disabled and has to be
    // enabled when there is something to stop.
    Btn_CancelBatch->setEnabled(false);
    auto* runRow = new QHBoxLayout;
    runRow->addWidget(Btn_StartBatch);
    runRow->addWidget(Btn_CancelBatch);
    left->addLayout(runRow);
}

// Lays out the page from top to bottom: drive and path, folder tree beside a file list, command
// row, then the batch list. The page has the window as parent from the start, so it has an owner
// even before the caller places it.
QWidget* BatchWindow::buildExplorerPage() {
    auto* page = named(new QWidget(this), "TS_Batch_Explorer");
    auto* layout = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Select Drive"), page));
    ComboBoxEx1 = named(new QComboBox(page), "ComboBoxEx1");
    // The caption is what the user sees, while the root path travels as the item's data; read it
    // with currentData, not from the text. The drives are listed once here, so a later change does
    // not appear by itself.
    for (const DriveEntry& drive : driveEntries()) {
        ComboBoxEx1->addItem(drive.caption, drive.rootPath);
    }
    top->addWidget(ComboBoxEx1, 1);
    top->addWidget(new QLabel(QStringLiteral("Path:"), page));
    Edt_Path = named(new QLineEdit(page), "Edt_Path");
    Edt_Path->setReadOnly(true);
    top->addWidget(Edt_Path, 2);
    layout->addLayout(top);

    auto* browsers = new QHBoxLayout;
    // A view does not take ownership of its model, so the page is made the model's parent and
    // destroys it along with the tree.
    folderModel_ = new QFileSystemModel(page);
    // Only folders and drives pass the filter, so files never appear in the tree, and the "." and
    // ".." entries are dropped.
    folderModel_->setFilter(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Drives);
    // The file system model fetches nothing until it has a root path. This call does not limit
    // what the tree shows; that would take a root index on the view.
    folderModel_->setRootPath(QStringLiteral("/"));
    ShellTreeView1 = named(new QTreeView(page), "ShellTreeView1");
    ShellTreeView1->setModel(folderModel_);
    // Hides every column after the name, such as size and date. The model must already be set,
    // because the view has no columns to hide before that.
    for (int c = 1; c < folderModel_->columnCount(); ++c) {
        ShellTreeView1->hideColumn(c);
    }
    ShellTreeView1->setHeaderHidden(true);
    ShellListView1 = named(new QListWidget(page), "ShellListView1");
    // Extended selection allows Ctrl and Shift picks, so code that reads this list must expect
    // several selected items, or none. The batch list below is set up the same way.
    ShellListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    browsers->addWidget(ShellTreeView1, 1);
    browsers->addWidget(ShellListView1, 2);
    // Spare height is shared 3 to 2 between the browsers and the batch list: of 500 spare pixels,
    // about 300 go to the browsers. Within the row, the file list gets twice the tree's share of
    // the width.
    layout->addLayout(browsers, 3);

    auto* commands = new QHBoxLayout;
    Lbl_FilesCount = named(new QLabel(QStringLiteral("Files:"), page), "Lbl_FilesCount");
    Label3 = named(new QLabel(QStringLiteral("-"), page), "Label3");
    // Tags 1 to 4 tell the four commands apart, but the same numbers are used by the mode options
    // and other controls. A tag is therefore meaningful only together with the group its control
    // belongs to.
    Btn_File_Add = button(page, "Btn_File_Add", QStringLiteral("Add"), 1);
    Btn_File_AddAll = button(page, "Btn_File_AddAll", QStringLiteral("Add All"), 2);
    Btn_File_Remove = button(page, "Btn_File_Remove", QStringLiteral("Remove"), 3);
    Btn_File_RemoveAll = button(page, "Btn_File_RemoveAll", QStringLiteral("Remove All"), 4);
    commands->addWidget(Lbl_FilesCount);
    commands->addWidget(Label3);
    commands->addStretch();
    for (controls::FlatButton* b : {Btn_File_Add, Btn_File_AddAll, Btn_File_Remove, Btn_File_RemoveAll}) {
        commands->addWidget(b);
    }
    layout->addLayout(commands);
    List_BatchFiles = named(new QListWidget(page), "List_BatchFiles");
    List_BatchFiles->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(List_BatchFiles, 2);
    return page;
}

// Builds the rename options. The three radio buttons share the page as parent and so exclude one
// another; with Custom and Numeric disabled below, Scheme is the only one the user can pick as
// built.
QWidget* BatchWindow::buildRenamePage() {
    auto* page = named(new QWidget(this), "TS_Batch_RenameOpt");
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("File Rename Options"), page));
    BRB_BatchMode_Rename_Scheme = named(new QRadioButton(QStringLiteral("Scheme"), page), "BRB_BatchMode_Rename_Scheme");
    setTag(BRB_BatchMode_Rename_Scheme, 50);
    BRB_BatchMode_Rename_Scheme->setChecked(true);
    CB_BatchMode_Rename_Scheme = named(new QComboBox(page), "CB_BatchMode_Rename_Scheme");
    // The captions keep the order of renameSchemes(), so the selected row can serve as an index
    // into that list as long as the box is not sorted.
    for (const RenameScheme& scheme : renameSchemes()) {
        CB_BatchMode_Rename_Scheme->addItem(scheme.caption);
    }
    BRB_BatchMode_Rename_CustomET =
        named(new QRadioButton(QStringLiteral("Custom ExifTool Command"), page), "BRB_BatchMode_Rename_CustomET");
    setTag(BRB_BatchMode_Rename_CustomET, 51);
    BRB_BatchMode_Rename_CustomET->setEnabled(false);
    Edt_Batch_Rename_CustomET = named(new QLineEdit(page), "Edt_Batch_Rename_CustomET");
    setTag(Edt_Batch_Rename_CustomET, 10);
    Edt_Batch_Rename_CustomET->setEnabled(false);
    BRB_BatchMode_Rename_Numeric = named(new QRadioButton(QStringLiteral("Numeric"), page), "BRB_BatchMode_Rename_Numeric");
    setTag(BRB_BatchMode_Rename_Numeric, 52);
    BRB_BatchMode_Rename_Numeric->setEnabled(false);
    // Both number boxes accept negative values, and the limits fit a 32-bit int. The defaults are
    // a start of 0 and an increment of 1.
    SE_BatchMode_Rename_Numeric_Start = spin(page, "SE_BatchMode_Rename_Numeric_Start", -1000000000, 1000000000, 0);
    setTag(SE_BatchMode_Rename_Numeric_Start, 0);
    SE_BatchMode_Rename_Numeric_Increment = spin(page, "SE_BatchMode_Rename_Numeric_Increment", -1000000000, 1000000000, 1);
    setTag(SE_BatchMode_Rename_Numeric_Increment, 1);
    SpeedButton1 = button(page, "SpeedButton1", QStringLiteral("Back"), 100);
    layout->addWidget(BRB_BatchMode_Rename_Scheme);
    layout->addWidget(CB_BatchMode_Rename_Scheme);
    layout->addWidget(BRB_BatchMode_Rename_CustomET);
    layout->addWidget(Edt_Batch_Rename_CustomET);
    layout->addWidget(BRB_BatchMode_Rename_Numeric);
    auto* numbers = new QHBoxLayout;
    numbers->addWidget(new QLabel(QStringLiteral("Start from"), page));
    numbers->addWidget(SE_BatchMode_Rename_Numeric_Start);
    numbers->addWidget(new QLabel(QStringLiteral("Increment"), page));
    numbers->addWidget(SE_BatchMode_Rename_Numeric_Increment);
    layout->addLayout(numbers);
    layout->addStretch();
    // Without the alignment, the layout would stretch the button across the whole width of the
    // page.
    layout->addWidget(SpeedButton1, 0, Qt::AlignLeft);
    return page;
}

// Builds the resize group above the watermark group, with the text and image watermarks in nested
// panels. Each set of radio buttons has its own panel as parent, so choosing a resize method does
// not disturb the watermark's anchor choice.
QWidget* BatchWindow::buildConverterPage() {
    auto* page = named(new QWidget(this), "TS_Batch_ImageConverter");
    auto* layout = new QVBoxLayout(page);

    QGridLayout* resize = nullptr;
    Group_Resize = panel(page, "Group_Resize", QStringLiteral("Resize"), resize);
    auto option = [&](const char* name, const QString& caption) {
        return named(new QRadioButton(caption, Group_Resize), name);
    };
    CB_Resize_WH = option("CB_Resize_WH", QStringLiteral("Set width and height"));
    CB_Resize_WH->setChecked(true);
    // Zero lies within the range of every size box in this group, so code that reads them must be
    // ready for it.
    WH_Width = spin(Group_Resize, "WH_Width", 0, 100000, 100);
    WH_Height = spin(Group_Resize, "WH_Height", 0, 100000, 100);
    CB_Resize_L = option("CB_Resize_L", QStringLiteral("Set long side to"));
    LongSide = spin(Group_Resize, "LongSide", 0, 100000, 100);
    CB_Resize_S = option("CB_Resize_S", QStringLiteral("Set short side to"));
    ShortSide = spin(Group_Resize, "ShortSide", 0, 100000, 100);
    CB_Resize_Percent = option("CB_Resize_Percent", QStringLiteral("Set new size as percentage"));
    // The percentages stop at 100, so this option can keep or reduce a size but not enlarge it.
    // Width and height are separate values, for example 50 and 100.
    Percent_Width = spin(Group_Resize, "Percent_Width", 0, 100, 100);
    Percent_Height = spin(Group_Resize, "Percent_Height", 0, 100, 100);
    TBtn_AspectRatio = toggle(Group_Resize, "TBtn_AspectRatio", QStringLiteral("Preserve aspect ratio"));
    // Grid columns: 0 holds the option, 1 and 3 the captions, 2 and 4 the values. The long and
    // short side rows leave column 1 empty so that their boxes line up under Width.
    resize->addWidget(CB_Resize_WH, 0, 0);
    resize->addWidget(new QLabel(QStringLiteral("Width"), Group_Resize), 0, 1);
    resize->addWidget(WH_Width, 0, 2);
    resize->addWidget(new QLabel(QStringLiteral("Height"), Group_Resize), 0, 3);
    resize->addWidget(WH_Height, 0, 4);
    resize->addWidget(CB_Resize_L, 1, 0);
    resize->addWidget(LongSide, 1, 2);
    resize->addWidget(CB_Resize_S, 2, 0);
    resize->addWidget(ShortSide, 2, 2);
    resize->addWidget(CB_Resize_Percent, 3, 0);
    resize->addWidget(new QLabel(QStringLiteral("Width"), Group_Resize), 3, 1);
    resize->addWidget(Percent_Width, 3, 2);
    resize->addWidget(new QLabel(QStringLiteral("Height"), Group_Resize), 3, 3);
    resize->addWidget(Percent_Height, 3, 4);
    resize->addWidget(TBtn_AspectRatio, 4, 0);
    layout->addWidget(Group_Resize);

    QVBoxLayout* mark = nullptr;
    Watermark_panel = panel(page, "Watermark_panel", QStringLiteral("Watermark"), mark);
    // The switch is a child of the outer panel and not of OKRPanel3, so the text controls can be
    // disabled as a block while the switch stays usable. The image switch is arranged the same
    // way.
    TB_WatermarkText = toggle(Watermark_panel, "TB_WatermarkText", QStringLiteral("Text"));
    mark->addWidget(TB_WatermarkText);
    QGridLayout* text = nullptr;
    OKRPanel3 = panel(Watermark_panel, "OKRPanel3", QStringLiteral("Text"), text);
    // Text offsets start at 0, whereas the image offsets further down also accept negative values
    // to -20000. Code shared by the two must not assume the same range.
    TextW_X = spin(OKRPanel3, "TextW_X", 0, 20000, 5);
    TextW_Y = spin(OKRPanel3, "TextW_Y", 0, 20000, 5);
    Watermark_Lbl_FName = named(new QLabel(QStringLiteral("Default"), OKRPanel3), "Watermark_Lbl_FName");
    Watermark_Lbl_FSize = spin(OKRPanel3, "Watermark_Lbl_FSize", 3, 600, 9);
    Watermark_Style_Bold = toggle(OKRPanel3, "Watermark_Style_Bold", QStringLiteral("Bold"));
    Watermark_Style_Italic = toggle(OKRPanel3, "Watermark_Style_Italic", QStringLiteral("Italic"));
    Watermark_Style_Underline =
        toggle(OKRPanel3, "Watermark_Style_Underline", QStringLiteral("Underline"));
    // The style switches only display a style: the user cannot flip them, but code can still set
    // their state.
    for (controls::ToggleSwitch* indicator : {Watermark_Style_Bold, Watermark_Style_Italic, Watermark_Style_Underline}) {
        indicator->setEnabled(false);
    }
    // An explicit hide persists when the page is shown later, so Underline stays out of sight and
    // takes no grid space until code shows it.
    Watermark_Style_Underline->hide();
    SpeedButton5 = button(OKRPanel3, "SpeedButton5", QStringLiteral("Font"));
    Panel5 = button(OKRPanel3, "Panel5", QStringLiteral("Color"));
    Watermark_Text_TextToPrint = named(new QLineEdit(kDefaultWatermarkText, OKRPanel3), "Watermark_Text_TextToPrint");
    text->addWidget(new QLabel(QStringLiteral("Position"), OKRPanel3), 0, 0);
    text->addWidget(new QLabel(QStringLiteral("x"), OKRPanel3), 0, 1);
    text->addWidget(TextW_X, 0, 2);
    text->addWidget(new QLabel(QStringLiteral("y"), OKRPanel3), 0, 3);
    text->addWidget(TextW_Y, 0, 4);
    text->addWidget(Watermark_Lbl_FName, 1, 0);
    text->addWidget(Watermark_Lbl_FSize, 1, 2);
    text->addWidget(Watermark_Style_Bold, 1, 3);
    text->addWidget(Watermark_Style_Italic, 1, 4);
    text->addWidget(Watermark_Style_Underline, 1, 5);
    text->addWidget(SpeedButton5, 2, 0);
    text->addWidget(Panel5, 2, 2);
    text->addWidget(new QLabel(QStringLiteral("Text:"), OKRPanel3), 3, 0);
    // The last two numbers are the row and column span: the field covers columns 1 to 5 and ends
    // level with the style switches above.
    text->addWidget(Watermark_Text_TextToPrint, 3, 1, 1, 5);
    mark->addWidget(OKRPanel3);

    TB_WatermarkImage = toggle(Watermark_panel, "TB_WatermarkImage", QStringLiteral("Image"));
    mark->addWidget(TB_WatermarkImage);
    QGridLayout* image = nullptr;
    OKRPanel2 = panel(Watermark_panel, "OKRPanel2", QStringLiteral("Image"), image);
    ImageW_X = spin(OKRPanel2, "ImageW_X", -20000, 20000, 5);
    ImageW_Y = spin(OKRPanel2, "ImageW_Y", -20000, 20000, 5);
    // Having OKRPanel2 as parent makes the five anchors one exclusive group. Unlike the resize
    // options, none is checked at build time, so the selection has to be set by other code.
    auto anchor = [&](const char* name, const QString& caption) {
        return named(new QRadioButton(caption, OKRPanel2), name);
    };
    RB_PosTopLeft = anchor("RB_PosTopLeft", QStringLiteral("Top Left"));
    RB_PosBottomLeft = anchor("RB_PosBottomLeft", QStringLiteral("Bottom Left"));
    RB_PosTopRight = anchor("RB_PosTopRight", QStringLiteral("Top Right"));
    RB_PosBottomRight = anchor("RB_PosBottomRight", QStringLiteral("Bottom Right"));
    RB_PosCener = anchor("RB_PosCener", QStringLiteral("Center"));
    Watermark_ImagePath = named(new QLineEdit(OKRPanel2), "Watermark_ImagePath");
    SpeedButton9 = button(OKRPanel2, "SpeedButton9", QStringLiteral("..."));
    image->addWidget(new QLabel(QStringLiteral("Position"), OKRPanel2), 0, 0);
    image->addWidget(new QLabel(QStringLiteral("x"), OKRPanel2), 0, 1);
    image->addWidget(ImageW_X, 0, 2);
    image->addWidget(new QLabel(QStringLiteral("y"), OKRPanel2), 0, 3);
    image->addWidget(ImageW_Y, 0, 4);
    // The grid cells mirror the positions on a picture: top anchors in row 1, centre in row 2,
    // bottom anchors in row 3.
    image->addWidget(RB_PosTopLeft, 1, 0);
    image->addWidget(RB_PosTopRight, 1, 2);
    image->addWidget(RB_PosCener, 2, 1);
    image->addWidget(RB_PosBottomLeft, 3, 0);
    image->addWidget(RB_PosBottomRight, 3, 2);
    image->addWidget(new QLabel(QStringLiteral("Path"), OKRPanel2), 4, 0);
    image->addWidget(Watermark_ImagePath, 4, 1, 1, 4);
    image->addWidget(SpeedButton9, 4, 5);
    mark->addWidget(OKRPanel2);
    layout->addWidget(Watermark_panel);
    layout->addStretch();

    auto* bottom = new QHBoxLayout;
    // Every Back button on these pages carries tag 100, so one handler can serve them all. OK is
    // given no tag and gets the helper's default of 0.
    SpeedButton4 = button(page, "SpeedButton4", QStringLiteral("Back"), 100);
    Btn_Ok = button(page, "Btn_Ok", QStringLiteral("OK"));
    bottom->addWidget(SpeedButton4);
    bottom->addStretch();
    bottom->addWidget(Btn_Ok);
    layout->addLayout(bottom);
    return page;
}

// Builds the organise options: an input folder with its browse button, two switches, and a bottom
// row whose stretch pushes Back to the left and OK to the right.
QWidget* BatchWindow::buildOrganizePage() {
    auto* page = named(new QWidget(this), "TS_Batch_Organize");
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("File Organize Options"), page));
    layout->addWidget(new QLabel(QStringLiteral("Input Directory"), page));
    auto* row = new QHBoxLayout;
    Organize_Edt_InputPath = named(new QLineEdit(page), "Organize_Edt_InputPath");
    Organize_SB_OpenDir = button(page, "Organize_SB_OpenDir", QStringLiteral("..."), 1);
    row->addWidget(Organize_Edt_InputPath);
    row->addWidget(Organize_SB_OpenDir);
    layout->addLayout(row);
    Organize_TB_SubDirs =
        toggle(page, "Organize_TB_SubDirs", QStringLiteral("Include files from subfolders"));
    // This switch selects copying in place of moving, so its state decides whether the source
    // files stay where they are.
    Organize_TB_CopyFiles =
        toggle(page, "Organize_TB_CopyFiles", QStringLiteral("Copy to new Directory(default - move)"));
    layout->addWidget(Organize_TB_SubDirs);
    layout->addWidget(Organize_TB_CopyFiles);
    layout->addStretch();
    auto* bottom = new QHBoxLayout;
    Organize_Btn_Back = button(page, "Organize_Btn_Back", QStringLiteral("Back"), 100);
    Organize_Btn_OK = button(page, "Organize_Btn_OK", QStringLiteral("OK"));
    bottom->addWidget(Organize_Btn_Back);
    bottom->addStretch();
    bottom->addWidget(Organize_Btn_OK);
    layout->addLayout(bottom);
    return page;
}

QWidget* BatchWindow::buildOutputPage() {
    auto* page = named(new QWidget(this), "TS_Batch_Output");
    auto* layout = new QVBoxLayout(page);
    Memo_Batch_Output = named(new QPlainTextEdit(page), "Memo_Batch_Output");
    // Read-only blocks typing but still lets the user select and copy text, and code can still
    // append. No line limit is set, so the text grows until it is cleared.
    Memo_Batch_Output->setReadOnly(true);
    layout->addWidget(Memo_Batch_Output);
    SpeedButton2 = button(page, "SpeedButton2", QStringLiteral("Back"), 100);
    layout->addWidget(SpeedButton2, 0, Qt::AlignLeft);
    return page;
}

} // namespace lumeno::batch

// The image view's edits: the undo history, the keys of the edit commands, the crop frame's rules
// and the crop mode on the real view, the resize dialog, leaving an edited picture, and Save
// writing the shown JPEG back (lossless without a question; the trim and re-encode questions).
#include "view/PictureEditing.h"

#include "controls/CommandDispatcher.h"
#include "core/Dialogs.h"
#include "imaging/PictureEdits.h"
#include "imaging/RasterLoader.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFixtures.h"
#include "view/CropFrame.h"
#include "view/CropTool.h"
#include "view/EditHistory.h"
#include "view/ImageViewPage.h"
#include "view/PictureView.h"
#include "view/Preloader.h"
#include "view/ResizeDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImageWriter>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace lumeno;
using namespace lumeno::view;
using imaging::PictureEdit;
using lumeno::test::child;

namespace {

// A JPEG of `size` written by the toolkit (4:2:0, so 16 × 16 blocks), a picture with corners
// that tell its turns apart.
QString writeJpeg(const QString& path, QSize size, int quality = 90) {
    // The format is given outright, so a JPEG comes out whatever the suffix of `path` is. The size
    // decides how a test behaves later: sides that are multiples of 16 (64 × 48) can be turned
    // without loss, others (70 × 50) leave partial blocks.
    QImageWriter writer(path, "jpeg");
    writer.setQuality(quality);
    // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void. After a
    // failed write the path is returned all the same and the test goes on.
    EXPECT_TRUE(writer.write(test::cornerPicture(size.width(), size.height())))
        << writer.errorString().toStdString();
    return path;
}

// The page over a folder, with the shown picture decoded as the window would.
struct EditedPage {
    // The picture shared with the page: edits made through the page show up here, which is how the
    // tests read them. It must stay declared before `page`, since members are built in order and
    // destroyed in reverse, and the page is constructed over it.
    QImage current;
    controls::CommandDispatcher commands;
    ImageViewPage page{current};
    // Installed for as long as this object lives; the destructor takes it out again so that the
    // next test doesn't inherit its answers or its record.
    test::ScriptedDialogs& dialogs = test::ScriptedDialogs::install();
    QString cfgFile;

    // Commands are connected before a test can run one. The settings file lies in the test's own
    // temporary folder.
    explicit EditedPage(const QString& folder)
        : cfgFile(QDir(folder).filePath(QStringLiteral("Lumeno2.cfg"))) {
        page.connectCommands(commands);
        page.setSettingsFile(cfgFile);
        page.resize(800, 600);
        // The window reads a saved file again; here the test's open stands in for it.
        QObject::connect(&page, &ImageViewPage::fileSaved, &page,
                         [this](const QString& path) { open(path); });
    }
    ~EditedPage() { core::Dialogs::install(nullptr); }

    // Called by a test to begin with, and again through fileSaved after a save. After a successful
    // save `current` therefore holds what was decoded from the file, not the edit that was in
    // memory, so a size checked then is the file's. `current` is filled first, because the two
    // calls after it present that picture.
    void open(const QString& path) {
        current = imaging::decodeRasterFile(path).picture;
        page.pictureView()->setPicture(current);
        page.fileShown(path, {QStringLiteral(".JPG"), QStringLiteral(".WEBP")});
    }
};

// Drags the crop frame with the mouse from `from` through `via` to `to`, all in the pixels of a
// picture `pictureWidth` wide placed at `placed` in the view.
void dragCropFrame(CropTool& tool, QRect placed, double pictureWidth, QPointF from, QPointF via, QPointF to) {
    // View pixels for each picture pixel: a picture 48 wide drawn 480 wide gives 10, so picture x
    // 8.2 lands 82 pixels right of the placed left edge.
    const double scale = placed.width() / pictureWidth;
    const auto at = [&](QPointF point) {
        // The cast drops the fraction, so a point can land up to one view pixel before the place
        // asked for. Callers therefore read the resulting frame back from the tool instead of
        // expecting exact numbers.
        return QPoint(int(placed.left() + point.x() * scale), int(placed.top() + point.y() * scale));
    };
    QTest::mousePress(&tool, Qt::LeftButton, {}, at(from));
    // The button stays down across both moves, so the tool sees one continuous drag with a stop on
    // the way. The release repeats the last position and adds no movement.
    QTest::mouseMove(&tool, at(via));
    QTest::mouseMove(&tool, at(to));
    QTest::mouseRelease(&tool, Qt::LeftButton, {}, at(to));
}

} // namespace

// Runs each row as a small script on a fresh history, with single characters standing for edits,
// so that the applied list can be compared as a string.
TEST(EditHistory, SequencesOfEditsUndoAndRedo) {
    // 'R' 'L' 'M' add that edit; 'u' undoes, 'r' redoes, 'c' clears.
    struct Case {
        const char* steps;
        const char* edits;  // what is applied afterwards, in order
        // One digit only: the checks below read just the first character, so a row that leaves ten
        // or more undone edits would not fit.
        const char* undone; // how many redo would bring back, as a count
        bool canUndo;
    };
    // Take "RLMuuRu": three edits, two undone, leaves R applied with L and M waiting. Adding R
    // drops both and gives RR; the last undo leaves R applied and one edit to redo. Undo and redo
    // at either end change nothing, and clearing empties both sides, as "RLc" shows.
    const Case cases[] = {
        {"", "", "0", false},        {"R", "R", "0", true},        {"RLu", "R", "1", true},
        {"RLuu", "", "2", false},    {"RLuuu", "", "2", false},    // nothing more to undo
        {"RLuur", "R", "1", true},   {"RLuurrr", "RL", "0", true}, // nothing more to redo
        {"RLuM", "RM", "0", true},                                 // a new edit drops what was undone
        {"RLMuuRu", "R", "1", true}, {"RLc", "", "0", false},      {"Ru", "", "1", false},
    };
    for (const Case& c : cases) {
        EditHistory<char> history;
        for (const char* step = c.steps; *step; ++step) {
            switch (*step) {
            case 'u':
                history.undo();
                break;
            case 'r':
                history.redo();
                break;
            case 'c':
                history.clear();
                break;
            // Any letter other than u, r and c is itself the edit, so a new kind of edit needs no
            // new case here.
            default:
                history.add(*step);
            }
        }
        EXPECT_EQ(std::string(history.edits().begin(), history.edits().end()), c.edits) << c.steps;
        EXPECT_EQ(history.undoneCount(), std::size_t(c.undone[0] - '0')) << c.steps;
        EXPECT_EQ(history.canUndo(), c.canUndo) << c.steps;
        // On the bare history, being edited and being able to undo are the same. The page is
        // finer: after a right and a left turn it reports no edit although undo is still possible.
        EXPECT_EQ(history.isEdited(), c.canUndo) << c.steps;
        EXPECT_EQ(history.canRedo(), c.undone[0] != '0') << c.steps;
    }
}

// Sends real key events to the picture view and records which command arrives, so the key table
// and the dispatcher are tested together without editing anything.
TEST(PictureEditingKeys, EachKeyRunsItsCommand) {
    // Must outlive the page, which is constructed over it.
    QImage current = test::cornerPicture(40, 30);
    controls::CommandDispatcher commands;
    ImageViewPage page(current);
    page.connectCommands(commands);
    using controls::Command;
    std::vector<Command> ran;
    for (Command command : {Command::RotateRight, Command::RotateLeft, Command::SavePicture,
                            Command::UndoEdit, Command::RedoEdit, Command::CropPicture}) {
        // `command` is captured by value because each handler runs after its loop pass has ended;
        // `ran` is captured by reference so that all handlers write to the same list.
        commands.setHandler(command, [&ran, command] { ran.push_back(command); });
    }
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Command command;
    };
    const Case cases[] = {
        {Qt::Key_R, Qt::ControlModifier, Command::RotateRight},
        {Qt::Key_L, Qt::ControlModifier, Command::RotateLeft},
        {Qt::Key_S, Qt::ControlModifier, Command::SavePicture},
        {Qt::Key_Z, Qt::ControlModifier, Command::UndoEdit},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, Command::RedoEdit},
        {Qt::Key_Y, Qt::ControlModifier, Command::RedoEdit},
        {Qt::Key_X, Qt::NoModifier, Command::CropPicture},
    };
    for (const Case& c : cases) {
        // Emptied for each key, so the size check below also catches a key that runs two commands.
        // Redo has two keys, and each is tried on its own.
        ran.clear();
        QTest::keyClick(page.pictureView(), c.key, c.modifiers);
        // Fatal, because front() on an empty vector would be undefined when a key runs nothing.
        ASSERT_EQ(ran.size(), 1u) << QKeySequence(c.key | c.modifiers).toString().toStdString();
        EXPECT_EQ(ran.front(), c.command) << QKeySequence(c.key | c.modifiers).toString().toStdString();
    }
    // The list of keys names them.
    QStringList listed;
    for (const ViewerKeyLine& line : viewerKeyList()) {
        listed << line.keys;
    }
    // One entry may name several keys, hence the search in the joined text. No searched key
    // contains the separator, so a match can't be pieced together from two neighbouring entries.
    const QString all = listed.join(QLatin1Char('|'));
    for (const char* key : {"Ctrl+R", "Ctrl+L", "Ctrl+S", "Ctrl+Z", "Ctrl+Shift+Z", "X"}) {
        EXPECT_TRUE(all.contains(QLatin1String(key))) << key;
    }
}

// Checks the frame's geometry as plain functions, in picture pixels, without a widget or a mouse.
TEST(CropFrameRule, DragsWithHandlesAndRatios) {
    const QSize picture(1000, 800);
    // Its edges lie at x 100 and 500, y 100 and 400. The handle cases start their drags on these
    // edges; the cases without a handle draw a new frame and leave this one out of the result.
    const QRect frame(100, 100, 400, 300);
    struct Case {
        const char* what;
        CropHandle handle;
        QPointF from, to;
        CropRatio ratio;
        QRect expected;
    };
    // With a ratio, the frame is the largest that fits the drag: 600 × 600 at 3:2 gives 600 × 400.
    // A drag taller than wide turns the ratio on its side: 320 × 900 at 16:9 gives a height of 320
    // · 16 / 9 = 568.9, rounded to 569. A corner keeps the opposite corner fixed: dragging the top
    // left to (0, 0) at 4:3 allows 500 × 375, and 400 − 375 puts the top at 25.
    const Case cases[] = {
        {"new free frame", CropHandle::None, {200, 200}, {500, 300}, CropRatio::Free, {200, 200, 300, 100}},
        {"new frame drawn up and left",
         CropHandle::None,
         {500, 300},
         {200, 200},
         CropRatio::Free,
         {200, 200, 300, 100}},
        {"new square follows the shorter side",
         CropHandle::None,
         {200, 200},
         {500, 300},
         CropRatio::Square,
         {200, 200, 100, 100}},
        {"new 3:2 frame", CropHandle::None, {0, 0}, {600, 600}, CropRatio::ThreeByTwo, {0, 0, 600, 400}},
        {"new 16:9 frame", CropHandle::None, {0, 0}, {320, 900}, CropRatio::SixteenByNine, {0, 0, 320, 569}},
        {"new frame stops at the edge",
         CropHandle::None,
         {900, 700},
         {1500, 1500},
         CropRatio::Free,
         {900, 700, 100, 100}},
        {"bottom-right corner",
         CropHandle::BottomRight,
         {500, 400},
         {600, 450},
         CropRatio::Free,
         {100, 100, 500, 350}},
        {"top-left corner keeps 4:3",
         CropHandle::TopLeft,
         {100, 100},
         {0, 0},
         CropRatio::FourByThree,
         {0, 25, 500, 375}},
        {"right edge", CropHandle::Right, {500, 250}, {700, 250}, CropRatio::Free, {100, 100, 600, 300}},
        {"right edge with 4:3 grows about the middle",
         CropHandle::Right,
         {500, 250},
         {580, 250},
         CropRatio::FourByThree,
         {100, 70, 480, 360}},
        {"left edge cannot pass the right one",
         CropHandle::Left,
         {100, 250},
         {900, 250},
         CropRatio::Free,
         {499, 100, 1, 300}},
        {"moved inside", CropHandle::Inside, {300, 250}, {350, 200}, CropRatio::Free, {150, 50, 400, 300}},
        {"moved no further than the picture",
         CropHandle::Inside,
         {300, 250},
         {2000, 2000},
         CropRatio::Free,
         {600, 500, 400, 300}},
    };
    // An edge under a ratio changes the other side about the middle: the right edge at 580 makes
    // the width 480 and the height 360, centred on y 250, so the top is 70. A left edge dragged
    // past the right one stops at 499, leaving one pixel. Moving keeps the size, so the furthest
    // position is 1000 − 400 = 600 across and 800 − 300 = 500 down.
    for (const Case& c : cases) {
        EXPECT_EQ(draggedCropFrame(frame, c.handle, c.from, c.to, picture, c.ratio), c.expected) << c.what;
    }
    // Changing the ratio shrinks the frame about its centre: the square takes the height of 800
    // and the 200 spare columns are shared, 100 on each side.
    EXPECT_EQ(cropFrameWithRatio(QRect(0, 0, 1000, 800), picture, CropRatio::Square),
              QRect(100, 0, 800, 800));
    // The frame is upright, so 3:2 is applied as 2:3: 800 · 2 / 3 gives 533 columns, and half of
    // the 67 left over, rounded down, gives x 33.
    EXPECT_EQ(cropFrameWithRatio(QRect(0, 0, 600, 800), picture, CropRatio::ThreeByTwo),
              QRect(33, 0, 533, 800));
    // Hit testing works in view coordinates with a reach of 8 on both sides of an edge. The corner
    // wins over the two edges that meet in it, and an edge wins over the inside: (300, 398) lies
    // within the frame but counts as the bottom. (503, 250) lies outside and still takes the right
    // edge.
    const QRectF shown(100, 100, 400, 300);
    EXPECT_EQ(cropHandleAt(shown, {101, 99}, 8), CropHandle::TopLeft);
    EXPECT_EQ(cropHandleAt(shown, {300, 398}, 8), CropHandle::Bottom);
    EXPECT_EQ(cropHandleAt(shown, {503, 250}, 8), CropHandle::Right);
    EXPECT_EQ(cropHandleAt(shown, {300, 250}, 8), CropHandle::Inside);
    EXPECT_EQ(cropHandleAt(shown, {50, 50}, 8), CropHandle::None);
}

// Drives the overlay with mouse and keys on a real view. Mouse points are in view pixels while
// frames are in picture pixels, twice as many here, so each expected number is the mouse position
// doubled.
TEST(CropTool, FrameDrawnAdjustedAndCroppedWithTheMouse) {
    PictureView view;
    view.resize(800, 600);
    view.setPicture(test::cornerPicture(1600, 1200)); // drawn at half size over the whole view
    view.show();
    // The picture's place in the view decides what a mouse point means, so the drags wait until
    // the window is really shown.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    CropTool tool(&view);
    tool.start(QSize(1600, 1200));
    ASSERT_TRUE(tool.isActive());
    EXPECT_FALSE(child<QPushButton>(tool, "cropButton")->isEnabled()); // nothing drawn yet

    // From (100, 100) to (300, 200) in the view is (200, 200) to (600, 400) in the picture, hence
    // a frame of 400 × 200.
    QTest::mousePress(&tool, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(&tool, QPoint(200, 150));
    QTest::mouseMove(&tool, QPoint(300, 200));
    QTest::mouseRelease(&tool, Qt::LeftButton, {}, QPoint(300, 200));
    EXPECT_EQ(tool.frame(), QRect(200, 200, 400, 200));
    EXPECT_EQ(child<QLabel>(tool, "cropSizeLabel")->text(), QStringLiteral("400 × 200 pixels"));

    auto* ratios = child<QComboBox>(tool, "cropRatioBox");
    ASSERT_EQ(ratios->count(), 5);
    EXPECT_EQ(ratios->itemText(3), QStringLiteral("4:3"));
    ratios->setCurrentIndex(1); // 1:1, as the user picks it
    // Setting the index from code doesn't emit activated(), which Qt sends only for a user's
    // choice, so the signal is sent by hand.
    emit ratios->activated(1);
    // The square takes the height of 200 and is centred in the width of 400: 200 + (400 − 200) / 2
    // = 300.
    EXPECT_EQ(tool.frame(), QRect(300, 200, 200, 200));

    // The bottom-right handle, where the frame is drawn now.
    const QRectF shown = tool.frameInView();
    EXPECT_EQ(shown, QRectF(150, 100, 100, 100));
    QTest::mousePress(&tool, Qt::LeftButton, {}, QPoint(250, 200));
    // This asks for a corner at (700, 500) in the picture, which is 400 × 300 from the fixed top
    // left. The 1:1 ratio is still set, so the shorter side wins and the frame becomes 300 × 300.
    QTest::mouseMove(&tool, QPoint(350, 250));
    QTest::mouseRelease(&tool, Qt::LeftButton, {}, QPoint(350, 250));
    EXPECT_EQ(tool.frame(), QRect(300, 200, 300, 300));
    // Dragged inside, it moves.
    QTest::mousePress(&tool, Qt::LeftButton, {}, QPoint(200, 200));
    // Twenty pixels left and ten up in the view move the frame by 40 and 20 in the picture: 300 −
    // 40 = 260 and 200 − 20 = 180.
    QTest::mouseMove(&tool, QPoint(180, 190));
    QTest::mouseRelease(&tool, Qt::LeftButton, {}, QPoint(180, 190));
    EXPECT_EQ(tool.frame(), QRect(260, 180, 300, 300));

    QSignalSpy cropped(&tool, &CropTool::cropRequested);
    QTest::keyClick(&tool, Qt::Key_Return);
    // Fatal, since the next line reads the first recorded signal.
    ASSERT_EQ(cropped.size(), 1);
    EXPECT_EQ(cropped.at(0).at(0).toRect(), QRect(260, 180, 300, 300));
    EXPECT_FALSE(tool.isActive());

    // Esc leaves without cropping; the frame shown is the snapped one.
    tool.start(QSize(1600, 1200), [](const QRect& area) {
        // Integer division rounds each origin down to a multiple of 16 and the multiplication
        // scales it back; the size is left alone.
        return QRect(area.x() / 16 * 16, area.y() / 16 * 16, area.width(), area.height());
    });
    QTest::mousePress(&tool, Qt::LeftButton, {}, QPoint(105, 105));
    // In the picture the drag runs from (210, 210) to (410, 310), and the ratio kept from the
    // first round cuts it to 100 × 100. The snapping then moves 210 to 210 / 16 · 16 = 208 on both
    // axes.
    QTest::mouseMove(&tool, QPoint(205, 155));
    QTest::mouseRelease(&tool, Qt::LeftButton, {}, QPoint(205, 155));
    EXPECT_EQ(tool.croppedFrame(), QRect(208, 208, 100, 100)); // still 1:1
    QSignalSpy left(&tool, &CropTool::left);
    QTest::keyClick(&tool, Qt::Key_Escape);
    EXPECT_EQ(left.size(), 1);
    // The spy has been listening since before the first crop, so a count still at one shows that
    // Esc requested none.
    EXPECT_EQ(cropped.size(), 1);
    EXPECT_FALSE(tool.isActive());
}

// Follows one dialog through a series of changes, each building on the size left by the one
// before.
TEST(ResizeDialog, PixelsPercentAndTheAspectLock) {
    ResizeDialog dialog(QSize(1000, 800));
    EXPECT_EQ(dialog.chosenSize(), QSize(1000, 800));
    dialog.setWidthValue(500);
    EXPECT_EQ(dialog.chosenSize(), QSize(500, 400)); // locked
    dialog.setUnit(ResizeDialog::Unit::Percent);
    // Switching the unit shows the same size differently and must not change it.
    EXPECT_EQ(dialog.chosenSize(), QSize(500, 400));
    dialog.setHeightValue(25);
    // Percentages refer to the original 1000 × 800 and not to the current 500 × 400: 25 % of 800
    // is 200, and the lock brings the width to 250.
    EXPECT_EQ(dialog.chosenSize(), QSize(250, 200));
    dialog.setAspectLocked(false);
    dialog.setWidthValue(10);
    // Unlocked, 10 % of 1000 changes the width alone and the height stays at 200.
    EXPECT_EQ(dialog.chosenSize(), QSize(100, 200));
    dialog.setUnit(ResizeDialog::Unit::Pixels);
    EXPECT_EQ(dialog.chosenSize(), QSize(100, 200));
    EXPECT_EQ(child<QLabel>(dialog, "resultLabel")->text(), QStringLiteral("100 × 200 pixels"));
}

// Makes three edits through three different ways in (a button, the crop tool, a modal dialog),
// then walks the history back and forth and compares whole pictures at each step.
TEST(PictureEditingPage, CropResizeAndTurnsUndoneAndRedoneStepByStep) {
    QTemporaryDir folder;
    const QString path = writeJpeg(folder.filePath(QStringLiteral("a.jpg")), QSize(64, 48));
    EditedPage edited(folder.path());
    edited.page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edited.page));
    edited.open(path);
    // Kept as a value of its own: QImage copies share pixels until one is changed, so later edits
    // to `current` leave this one as it was.
    const QImage opened = edited.current;
    auto* undo = child<QToolButton>(edited.page, "undoButton");
    auto* redo = child<QToolButton>(edited.page, "redoButton");
    auto* save = child<QToolButton>(edited.page, "saveButton");
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(save->isEnabled());

    child<QToolButton>(edited.page, "rotateRightButton")->click();
    EXPECT_EQ(edited.current.size(), QSize(48, 64));
    const QImage turned = edited.current;
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_TRUE(save->isEnabled());

    // The crop mode: a frame dragged over the picture, Enter cuts the picture to it.
    child<QToolButton>(edited.page, "cropButton")->click();
    CropTool* tool = edited.page.cropTool();
    ASSERT_TRUE(tool->isActive());
    // The width given is 48 and not 64, because the turn before it has swapped the sides.
    dragCropFrame(*tool, edited.page.pictureView()->pictureRect(), 48, {8.2, 16.2}, {24, 32}, {40.2, 48.2});
    // Read before Return, which ends the crop mode. The frame the tool reports is the expected
    // value, since mouse positions are cut to whole view pixels and the frame of a JPEG may be
    // widened to its blocks.
    const QRect frame = tool->croppedFrame();
    QTest::keyClick(tool, Qt::Key_Return);
    EXPECT_EQ(edited.current.size(), frame.size());
    EXPECT_EQ(edited.current, turned.copy(frame));
    const QImage cropped = edited.current;

    // Resize through its dialog, answered as a person would.
    QTimer::singleShot(0, [] {
        // The click below doesn't return while the dialog is open. The timer is therefore set
        // beforehand and fires in the dialog's own event loop, where the dialog is the active
        // modal widget.
        auto* dialog = qobject_cast<ResizeDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->setUnit(ResizeDialog::Unit::Percent);
        dialog->setWidthValue(50);
        dialog->accept();
    });
    child<QToolButton>(edited.page, "resizeButton")->click();
    // Only the width is set to 50 %; the aspect lock halves the height with it.
    EXPECT_EQ(edited.current.size(), frame.size() / 2);
    EXPECT_EQ(edited.page.editing().edits().size(), 3u);

    // Undo brings every step back, redo goes forward again.
    const QImage steps[] = {cropped, turned, opened};
    // The order is last edit first: without the resize, without the crop, without the turn. The
    // view is compared as well as the shared image, since an undo has to update both.
    for (const QImage& expected : steps) {
        QTest::keyClick(edited.page.pictureView(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(edited.current, expected);
        EXPECT_EQ(edited.page.pictureView()->picture(), expected);
    }
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(save->isEnabled());
    EXPECT_TRUE(redo->isEnabled());
    redo->click();
    redo->click();
    // Two redos bring back the turn and the crop; the resize is still waiting, which is what the
    // next edit must drop.
    EXPECT_EQ(edited.current, cropped);
    // A new edit drops the redo.
    QTest::keyClick(edited.page.pictureView(), Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(edited.current, imaging::applyEdit(cropped, PictureEdit::rotateLeft()));
    EXPECT_FALSE(redo->isEnabled());
    // Editing, undoing and redoing ask nothing; questions belong to saving and to leaving the
    // picture.
    EXPECT_TRUE(edited.dialogs.record->asked.empty());
}

// Steps away from an edited picture with each of the three answers. The spy only records
// openRequested and nothing here opens the requested file, so the page stays on the first picture
// and its state can be checked after each step.
TEST(PictureEditingPage, LeavingAnEditedPictureAsksAndEachAnswerDoesWhatItSays) {
    QTemporaryDir folder;
    const QString first = writeJpeg(folder.filePath(QStringLiteral("a.jpg")), QSize(64, 48));
    // The second file gives the page a neighbour in the folder to step to.
    const QString second = writeJpeg(folder.filePath(QStringLiteral("b.jpg")), QSize(32, 32));
    const QByteArray original = test::readBytes(first);
    EditedPage edited(folder.path());
    test::TemporaryDataHome dataHome; // the replaced original's trash
    edited.open(first);
    const QImage opened = edited.current;
    QSignalSpy opens(&edited.page, &ImageViewPage::openRequested);

    // Stay: nothing moves.
    edited.commands.run(controls::Command::RotateRight);
    edited.dialogs.answers = {core::Dialogs::Answer::Cancel};
    edited.page.step(Step::Next);
    ASSERT_EQ(edited.dialogs.record->asked.size(), 1u);
    const core::Dialogs::Question& asked = edited.dialogs.record->asked.front();
    EXPECT_TRUE(asked.offersCancel);
    EXPECT_EQ(asked.yesText, QStringLiteral("Save"));
    EXPECT_EQ(asked.noText, QStringLiteral("Discard"));
    EXPECT_EQ(asked.cancelText, QStringLiteral("Stay"));
    EXPECT_EQ(asked.escapeAnswer, core::Dialogs::Answer::Cancel);
    EXPECT_EQ(opens.size(), 0);
    EXPECT_TRUE(edited.page.isEdited());
    EXPECT_EQ(edited.current.size(), QSize(48, 64));
    // The real question box (three buttons): Esc stays too, and so does Return.
    edited.dialogs.questionKeys = {Qt::Key_Escape, Qt::Key_Return};
    // One key is used for each step: the first question gets Esc, the second Return.
    edited.page.step(Step::Next);
    edited.page.step(Step::Next);
    EXPECT_EQ(opens.size(), 0);
    EXPECT_TRUE(edited.page.isEdited());
    EXPECT_EQ(test::readBytes(first), original);
    // The two questions answered by keys are taken off the record, so the later counts include
    // only those answered by script: one for Stay, two after Discard, three after Save.
    edited.dialogs.record->asked.pop_back();
    edited.dialogs.record->asked.pop_back();

    // Discard: the picture as opened, and on to the next.
    edited.dialogs.answers = {core::Dialogs::Answer::No};
    edited.page.step(Step::Next);
    ASSERT_EQ(opens.size(), 1);
    EXPECT_EQ(opens.at(0).at(0).toString(), second);
    EXPECT_FALSE(edited.page.isEdited());
    // Discarding puts back the pixels as opened, so the turned picture isn't left in the shared
    // image after the request to move on.
    EXPECT_EQ(edited.current, opened);
    EXPECT_EQ(test::readBytes(first), original);

    // Save: written into the file, then on.
    edited.open(first);
    edited.commands.run(controls::Command::RotateRight);
    edited.dialogs.answers = {core::Dialogs::Answer::Yes};
    edited.page.step(Step::Next);
    EXPECT_EQ(opens.size(), 2);
    EXPECT_EQ(edited.dialogs.record->asked.size(), 3u); // no question about the save itself
    // Read from the disk, so it shows that the turn was written before the page moved on.
    EXPECT_EQ(QImage(first).size(), QSize(48, 64));
    EXPECT_TRUE(QFileInfo::exists(dataHome.trashedFile(QStringLiteral("a.jpg"))));
    // Byte for byte, so the replaced original can be fetched back from the trash unchanged.
    EXPECT_EQ(test::readBytes(dataHome.trashedFile(QStringLiteral("a.jpg"))), original);

    // Not edited, or turned back to how the file has it: no question.
    edited.page.step(Step::Previous);
    edited.commands.run(controls::Command::RotateRight);
    edited.commands.run(controls::Command::RotateLeft);
    // The two turns cancel out, so nothing differs from the file and leaving asks nothing,
    // although both turns are still in the history and can be undone one at a time.
    EXPECT_FALSE(edited.page.isEdited());
    EXPECT_TRUE(edited.page.editing().canUndo());
    edited.page.step(Step::Next);
    EXPECT_EQ(edited.dialogs.record->asked.size(), 3u);
    // Two requests from before, one for stepping back and one for stepping on.
    EXPECT_EQ(opens.size(), 4);
}

namespace {

// The pixels of a JPEG as libjpeg-turbo's djpeg decodes it.
QImage djpegPixels(const QString& jpeg) {
    const QString ppm = jpeg + QStringLiteral(".ppm");
    EXPECT_EQ(test::runTool(QStringLiteral("djpeg"), {QStringLiteral("-outfile"), ppm, jpeg}), 0);
    return QImage(ppm, "PPM").convertToFormat(QImage::Format_RGB32);
}

// jpegtran's lossless transform of `jpeg` into `out`.
QString jpegtran(const QStringList& arguments, const QString& jpeg, const QString& out) {
    EXPECT_EQ(test::runTool(QStringLiteral("jpegtran"),
                            arguments + QStringList{QStringLiteral("-outfile"), out, jpeg}),
              0);
    return out;
}

} // namespace

// Both sides of 64 × 48 are multiples of 16, so a quarter turn moves whole blocks and has nothing
// to ask about.
TEST(PictureEditingSave, LosslessTurnAndCropWithoutAQuestionAsJpegtranDoesThem) {
    QTemporaryDir folder;
    test::TemporaryDataHome dataHome;
    const QString path = writeJpeg(folder.filePath(QStringLiteral("photo.jpg")), QSize(64, 48));
    const QString reference = folder.filePath(QStringLiteral("reference.jpg"));
    // Copied before the page touches the file, because saving writes over `path` and jpegtran
    // needs the untouched source.
    QFile::copy(path, reference);
    EditedPage edited(folder.path());
    edited.open(path);

    edited.commands.run(controls::Command::RotateRight);
    QTest::keyClick(edited.page.pictureView(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(edited.dialogs.record->asked.empty());
    EXPECT_TRUE(edited.dialogs.record->messages.empty())
        << edited.dialogs.record->messages.join(' ').toStdString();
    // With -perfect jpegtran fails instead of leaving edge blocks unturned, so its exit code also
    // confirms that this size can be turned without loss.
    const QString turned = jpegtran({"-rotate", "90", "-perfect", "-copy", "all"}, reference,
                                    folder.filePath(QStringLiteral("turned.jpg")));
    EXPECT_EQ(djpegPixels(path), djpegPixels(turned));
    EXPECT_FALSE(edited.page.isEdited());
    EXPECT_EQ(edited.current.size(), QSize(48, 64)); // the saved file shown

    // A crop on block boundaries, saved in place, is jpegtran's crop of the turned file.
    edited.page.editing().edit(PictureEdit::crop(QRect(16, 16, 32, 32)));
    // This is the second save in a row. The first one replaced the file with its turned version,
    // so the crop applies to that, and the reference is cut from `turned` and not from the first
    // copy.
    edited.commands.run(controls::Command::SavePicture);
    EXPECT_TRUE(edited.dialogs.record->asked.empty());
    const QString croppedReference = jpegtran({"-crop", "32x32+16+16", "-copy", "all"}, turned,
                                              folder.filePath(QStringLiteral("cropped.jpg")));
    EXPECT_EQ(djpegPixels(path), djpegPixels(croppedReference));
    EXPECT_EQ(edited.current.size(), QSize(32, 32));
}

// 70 × 50 leaves 6 columns and 2 rows beyond whole 16 × 16 blocks. A JPEG can hold partial blocks
// only at its right and bottom, and a turn to the right would bring the 2 rows to the left edge,
// so the user has to choose.
TEST(PictureEditingSave, PartialEdgeBlocksAskToTrimReencodeOrCancel) {
    QTemporaryDir folder;
    test::TemporaryDataHome dataHome;
    const QString path = writeJpeg(folder.filePath(QStringLiteral("odd.jpg")), QSize(70, 50));
    const QString reference = folder.filePath(QStringLiteral("reference.jpg"));
    QFile::copy(path, reference);
    const QByteArray original = test::readBytes(path);
    EditedPage edited(folder.path());
    edited.open(path);

    // Cancel: the file stays as it was, the edit too.
    edited.commands.run(controls::Command::RotateRight);
    edited.dialogs.answers = {core::Dialogs::Answer::Cancel};
    edited.commands.run(controls::Command::SavePicture);
    ASSERT_EQ(edited.dialogs.record->asked.size(), 1u);
    // A copy, since further questions are added to the record later in the test.
    const core::Dialogs::Question trim = edited.dialogs.record->asked.front();
    EXPECT_TRUE(trim.offersCancel);
    EXPECT_EQ(trim.yesText, QStringLiteral("Trim the edge"));
    EXPECT_EQ(trim.noText, QStringLiteral("Re-encode"));
    EXPECT_EQ(trim.defaultAnswer, core::Dialogs::Answer::Cancel);
    EXPECT_TRUE(trim.text.contains(QStringLiteral("16 × 16"))) << trim.text.toStdString();
    EXPECT_EQ(test::readBytes(path), original);
    EXPECT_TRUE(edited.page.isEdited());

    // Re-encode: the whole picture, turned.
    edited.dialogs.answers = {core::Dialogs::Answer::No};
    edited.commands.run(controls::Command::SavePicture);
    // No row or column is lost: 70 × 50 becomes 50 × 70.
    EXPECT_EQ(QImage(path).size(), QSize(50, 70));
    EXPECT_FALSE(edited.page.isEdited());

    // Trim: as jpegtran -trim does it (the file is the re-encoded one now).
    QFile::remove(reference);
    // QFile::copy doesn't overwrite an existing file, which is why the old reference is removed
    // first.
    QFile::copy(path, reference);
    // The file is now 50 × 70, and 70 is no multiple of the block size either, so another turn
    // raises the question again.
    edited.commands.run(controls::Command::RotateRight);
    edited.dialogs.answers = {core::Dialogs::Answer::Yes};
    edited.commands.run(controls::Command::SavePicture);
    const QString trimmed = jpegtran({"-rotate", "90", "-trim", "-copy", "all"}, reference,
                                     folder.filePath(QStringLiteral("trimmed.jpg")));
    EXPECT_EQ(djpegPixels(path), djpegPixels(trimmed));
    // One question for each of the three saves: cancelled, re-encoded, trimmed.
    EXPECT_EQ(edited.dialogs.record->asked.size(), 3u);
}

// A lossy format without a lossless way to turn offers just two answers: encode again or leave the
// file alone.
TEST(PictureEditingSave, LossyFormatsOtherThanJpegAskBeforeReencoding) {
    QTemporaryDir folder;
    test::TemporaryDataHome dataHome;
    const QString png = folder.filePath(QStringLiteral("source.png"));
    ASSERT_TRUE(test::cornerPicture(40, 30).save(png));
    const QString path = folder.filePath(QStringLiteral("lossy.webp"));
    ASSERT_EQ(test::runTool(QStringLiteral("cwebp"), {"-quiet", "-q", "80", png, "-o", path}), 0);
    const QByteArray original = test::readBytes(path);
    EditedPage edited(folder.path());
    edited.open(path);
    // Fatal, because the rest means nothing if the WebP file could not be decoded.
    ASSERT_EQ(edited.current.size(), QSize(40, 30));
    edited.commands.run(controls::Command::RotateLeft);
    ASSERT_TRUE(edited.page.isEdited());

    edited.dialogs.answers = {core::Dialogs::Answer::No};
    edited.commands.run(controls::Command::SavePicture);
    ASSERT_EQ(edited.dialogs.record->asked.size(), 1u)
        << edited.dialogs.record->messages.join(' ').toStdString();
    EXPECT_EQ(edited.dialogs.record->asked.front().yesText, QStringLiteral("Re-encode"));
    EXPECT_FALSE(edited.dialogs.record->asked.front().offersCancel);
    EXPECT_EQ(test::readBytes(path), original);
    // Declining keeps the edit as well as the file, so the same turn can be saved by the next
    // command without being made again.
    EXPECT_TRUE(edited.page.isEdited());

    edited.dialogs.answers = {core::Dialogs::Answer::Yes};
    edited.commands.run(controls::Command::SavePicture);
    EXPECT_EQ(imaging::decodeRasterFile(path).picture.size(), QSize(30, 40));
    EXPECT_FALSE(edited.page.isEdited());
    EXPECT_TRUE(edited.dialogs.record->messages.empty())
        << edited.dialogs.record->messages.join(' ').toStdString();
}

// A lossless crop can only start on a block boundary, so the tool widens the drawn frame. The test
// follows that frame from the drag through its label to the saved file.
TEST(PictureEditingSave, CropOfAJpegSnapsToItsBlocksAndSavesLosslessly) {
    QTemporaryDir folder;
    test::TemporaryDataHome dataHome;
    const QString path = writeJpeg(folder.filePath(QStringLiteral("photo.jpg")), QSize(64, 48));
    const QString reference = folder.filePath(QStringLiteral("reference.jpg"));
    QFile::copy(path, reference);
    EditedPage edited(folder.path());
    edited.page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edited.page));
    edited.open(path);
    QTest::keyClick(edited.page.pictureView(), Qt::Key_X);
    CropTool* tool = edited.page.cropTool();
    ASSERT_TRUE(tool->isActive());
    // The frame starts near (20, 20), inside the block that begins at (16, 16), so the snapped one
    // has to reach further left and up.
    dragCropFrame(*tool, edited.page.pictureView()->pictureRect(), 64, {20.5, 20.5}, {30, 30}, {52.5, 40.5});
    const QRect drawn = tool->frame();
    const QRect kept = tool->croppedFrame();
    // Only the left and top are tested for alignment, because a JPEG may end within a block on the
    // right and at the bottom.
    EXPECT_EQ(kept.left() % 16, 0);
    EXPECT_EQ(kept.top() % 16, 0);
    EXPECT_TRUE(kept.contains(drawn))
        << kept.x() << "," << kept.y() << " " << kept.width() << "x" << kept.height();
    // Guards the checks above: had the drag happened to land on block boundaries, they would pass
    // without any snapping.
    EXPECT_NE(kept, drawn);
    // The size shown is the snapped frame's.
    EXPECT_EQ(child<QLabel>(*tool, "cropSizeLabel")->text(),
              QStringLiteral("%1 × %2 pixels").arg(kept.width()).arg(kept.height()));
    // The keypad's Enter, a different key code from the Return used in the other crop tests.
    QTest::keyClick(tool, Qt::Key_Enter);
    EXPECT_EQ(edited.current.size(), kept.size());

    edited.commands.run(controls::Command::SavePicture);
    EXPECT_TRUE(edited.dialogs.record->asked.empty());
    // The geometry is built from the frame the tool reported. Its origin lies on block boundaries,
    // so jpegtran has no reason to move it and cuts the same area.
    const QString croppedReference = jpegtran(
        {"-crop",
         QStringLiteral("%1x%2+%3+%4").arg(kept.width()).arg(kept.height()).arg(kept.x()).arg(kept.y()),
         "-copy", "all"},
        reference, folder.filePath(QStringLiteral("cropped.jpg")));
    EXPECT_EQ(djpegPixels(path), djpegPixels(croppedReference));
}

// Makes the turn that the orientation tag asks for real in the stored pixels, then sets the tag to
// 1 so that viewers don't turn the picture a second time.
TEST(PictureEditingSave, MakeUprightFromThePictureMenuWritesOrientationOne) {
    QTemporaryDir folder;
    test::TemporaryDataHome dataHome;
    const QString path = writeJpeg(folder.filePath(QStringLiteral("sideways.jpg")), QSize(64, 48));
    // Orientation 6 means the picture is shown turned a quarter to the right; -n makes exiftool
    // take the bare number.
    ASSERT_EQ(test::runTool(QStringLiteral("exiftool"),
                            {"-q", "-overwrite_original", "-n", "-Orientation=6", path}),
              0);
    const QString reference = folder.filePath(QStringLiteral("reference.jpg"));
    // Taken after the tag is written, so only the page's own work separates it from the saved
    // file. The tag doesn't disturb the comparison, as djpeg gives the pixels as stored.
    QFile::copy(path, reference);
    EditedPage edited(folder.path());
    edited.open(path);
    EXPECT_EQ(edited.current.size(), QSize(48, 64)); // shown upright by its orientation

    auto* entry = child<QAction>(edited.page, "makeUprightEntry");
    // The menu is opened first, so the entry's state is read as a user would find it for this
    // picture.
    edited.page.showPictureMenu(QPoint(10, 10));
    EXPECT_TRUE(entry->isVisible());
    EXPECT_TRUE(entry->isEnabled());
    child<QMenu>(edited.page, "pictureMenu")->hide();
    // No save command follows: the entry writes the file by itself.
    entry->trigger();
    EXPECT_TRUE(edited.dialogs.record->asked.empty());
    EXPECT_TRUE(edited.dialogs.record->messages.empty())
        << edited.dialogs.record->messages.join(' ').toStdString();
    QByteArray orientation;
    // With -s3 exiftool prints the value alone, without the tag's name, so it can be compared
    // directly after trimming the line end.
    test::runTool(QStringLiteral("exiftool"), {"-s3", "-n", "-Orientation", path}, &orientation);
    EXPECT_EQ(orientation.trimmed(), QByteArray("1"));
    const QString turned =
        jpegtran({"-rotate", "90", "-perfect"}, reference, folder.filePath(QStringLiteral("turned.jpg")));
    EXPECT_EQ(djpegPixels(path), djpegPixels(turned));
    // Still 48 × 64 after the file is read again: the stored pixels are turned now and the tag
    // adds no second turn.
    EXPECT_EQ(edited.current.size(), QSize(48, 64));
    // Upright now: the command says so and writes nothing.
    const QByteArray upright = test::readBytes(path);
    entry->trigger();
    // The first run left no message, so this single one comes from the second.
    EXPECT_EQ(edited.dialogs.record->messages.size(), 1);
    EXPECT_EQ(test::readBytes(path), upright);
}

// Make upright offers only trimming or leaving the file alone; unlike an ordinary save it has no
// answer for re-encoding.
TEST(PictureEditingSave, MakeUprightAsksBeforeTrimmingPartialEdgeBlocks) {
    QTemporaryDir folder;
    test::TemporaryDataHome dataHome;
    const QString path = writeJpeg(folder.filePath(QStringLiteral("odd.jpg")), QSize(70, 50));
    ASSERT_EQ(test::runTool(QStringLiteral("exiftool"),
                            {"-q", "-overwrite_original", "-n", "-Orientation=6", path}),
              0);
    const QString reference = folder.filePath(QStringLiteral("reference.jpg"));
    QFile::copy(path, reference);
    const QByteArray original = test::readBytes(path);
    EditedPage edited(folder.path());
    edited.open(path);
    auto* entry = child<QAction>(edited.page, "makeUprightEntry");
    edited.page.showPictureMenu(QPoint(10, 10));
    child<QMenu>(edited.page, "pictureMenu")->hide();

    // No (Return and Esc too): the file stays as it was.
    edited.dialogs.answers = {core::Dialogs::Answer::No};
    entry->trigger();
    ASSERT_EQ(edited.dialogs.record->asked.size(), 1u);
    const core::Dialogs::Question trim = edited.dialogs.record->asked.front();
    EXPECT_EQ(trim.title, QStringLiteral("Make upright losslessly"));
    EXPECT_FALSE(trim.offersCancel);
    EXPECT_EQ(trim.yesText, QStringLiteral("Trim the edge"));
    EXPECT_EQ(trim.noText, QStringLiteral("Do not turn"));
    // Return and Esc both lead to the answer that changes nothing, so losing edge pixels takes a
    // deliberate choice.
    EXPECT_EQ(trim.defaultAnswer, core::Dialogs::Answer::No);
    EXPECT_EQ(trim.escapeAnswer, core::Dialogs::Answer::No);
    EXPECT_TRUE(trim.text.contains(QStringLiteral("16 × 16"))) << trim.text.toStdString();
    EXPECT_EQ(test::readBytes(path), original);

    // Yes: turned as jpegtran -trim turns it, and upright in its tag.
    edited.dialogs.answers = {core::Dialogs::Answer::Yes};
    entry->trigger();
    EXPECT_EQ(edited.dialogs.record->asked.size(), 2u);
    QByteArray orientation;
    test::runTool(QStringLiteral("exiftool"), {"-s3", "-n", "-Orientation", path}, &orientation);
    EXPECT_EQ(orientation.trimmed(), QByteArray("1"));
    // Rotated from the copy made before the first question. Declining left the file unchanged, so
    // both start from the same pixels, and the 2 rows beyond the last whole block are what gets
    // trimmed.
    const QString trimmed =
        jpegtran({"-rotate", "90", "-trim"}, reference, folder.filePath(QStringLiteral("trimmed.jpg")));
    EXPECT_EQ(djpegPixels(path), djpegPixels(trimmed));
}

// The edit lives in memory, so a failed write must leave it there for another try.
TEST(PictureEditingSave, ASaveThatFailsIsReportedAndTheEditsStay) {
    QTemporaryDir folder;
    test::TemporaryDataHome dataHome;
    const QString path = writeJpeg(folder.filePath(QStringLiteral("gone.jpg")), QSize(64, 48));
    EditedPage edited(folder.path());
    edited.open(path);
    edited.commands.run(controls::Command::RotateRight);
    // Removed after opening, so the picture is already decoded and only the save meets the missing
    // file.
    ASSERT_TRUE(QFile::remove(path)); // taken away meanwhile
    edited.commands.run(controls::Command::SavePicture);
    // Fatal, because the next check reads the first message, which has to name the file concerned.
    ASSERT_EQ(edited.dialogs.record->messages.size(), 1);
    EXPECT_TRUE(edited.dialogs.record->messages.front().contains(QStringLiteral("gone.jpg")))
        << edited.dialogs.record->messages.front().toStdString();
    EXPECT_TRUE(edited.page.isEdited());
    EXPECT_EQ(edited.current.size(), QSize(48, 64));
    // The failed save must not leave a new file under the old name either.
    EXPECT_FALSE(QFileInfo::exists(path));
}

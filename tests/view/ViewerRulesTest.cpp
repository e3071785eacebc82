// The image view's rules without widgets: the folder's order and stepping through it, zoom steps,
// limits and panning, the keys and the wheel, the preload budget and the stored settings.
#include "support/TestFixtures.h"
#include "view/FolderSequence.h"
#include "view/PreloadPlan.h"
#include "view/ViewerKeys.h"
#include "view/ViewerSettings.h"
#include "view/ZoomPan.h"

#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lumeno::view;

namespace {

// The folder is made with its parents, and mkpath also succeeds when it already exists, so a test
// can call this again to add files to a folder it has listed before. Each file holds a single byte
// that no decoder could read, so the tests built on it depend on file names alone.
QStringList makeFiles(const QString& folder, const QStringList& names) {
    QDir().mkpath(folder);
    for (const QString& name : names) {
        lumeno::test::writeBytes(folder + QLatin1Char('/') + name, "x");
    }
    return names;
}

// Drops the folder part and keeps the order, so expected lists can be written as bare names
// although each run gets a different temporary directory.
QStringList namesOf(const QStringList& paths) {
    QStringList names;
    for (const QString& path : paths) {
        names << QFileInfo(path).fileName();
    }
    return names;
}

} // namespace

// A result of -1 means there is nowhere to go, and a current index of -1 means standing on no
// file. From there Next enters at the first file and Previous at the last, 2 of 3, even without
// wrapping. With a single file, wrapping would only come back to the same picture, so that counts
// as no step too.
TEST(FolderOrder, StepsWithAndWithoutWrapping) {
    struct Case {
        int current;
        int count;
        Step step;
        bool wrap;
        int expected;
    };
    const Case cases[] = {
        {0, 3, Step::Next, false, 1},      {2, 3, Step::Next, false, -1},   {2, 3, Step::Next, true, 0},
        {0, 3, Step::Previous, false, -1}, {0, 3, Step::Previous, true, 2}, {1, 3, Step::Previous, false, 0},
        {1, 3, Step::First, false, 0},     {1, 3, Step::Last, false, 2},    {0, 1, Step::Next, true, -1},
        {0, 1, Step::Previous, true, -1},  {-1, 3, Step::Next, false, 0},   {-1, 3, Step::Previous, false, 2},
        {0, 0, Step::Next, true, -1},      {0, 0, Step::First, false, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stepIndex(c.current, c.count, c.step, c.wrap), c.expected)
            << c.current << " of " << c.count << " step " << int(c.step) << " wrap " << c.wrap;
    }
}

TEST(FolderOrder, ListsTheMaskedPicturesInTheSideListsOrder) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("photos"));
    // Nine files in mixed case. The mask keeps six: b.JPG, A.png, IMG_10.jpg, IMG_2.jpg, Zed.PNG
    // and a2.jpg. The extension has to match as a whole, so c.jpeg does not pass as a .JPG.
    // Without a mask only the hidden file drops out, which leaves eight.
    makeFiles(folder, {"b.JPG", "A.png", "c.jpeg", "IMG_10.jpg", "IMG_2.jpg", "notes.txt", "Zed.PNG",
                       "a2.jpg", ".hidden.jpg"});
    // A directory whose name passes the mask, to show that the listing takes files only.
    QDir().mkpath(folder + QStringLiteral("/sub.jpg"));
    // The keys are upper case with the dot, yet A.png and a2.jpg must be found, so the comparison
    // has to ignore case.
    const QStringList keys{".JPG", ".PNG"};
    const QStringList listed = listFolderPictures(folder, keys);
    EXPECT_EQ(listed.size(), 6);
    EXPECT_FALSE(namesOf(listed).contains(QStringLiteral("c.jpeg")));
    EXPECT_FALSE(namesOf(listed).contains(QStringLiteral("notes.txt")));
    EXPECT_FALSE(namesOf(listed).contains(QStringLiteral(".hidden.jpg")));
    EXPECT_FALSE(namesOf(listed).contains(QStringLiteral("sub.jpg")));
    EXPECT_EQ(listFolderPictures(folder, {}).size(), 8); // no mask: every file

    // The side list's own model sorts the same files into the same order.
    QFileSystemModel model;
    // QDir::Hidden is not among the flags, so the model leaves out .hidden.jpg just as the listing
    // does.
    model.setFilter(QDir::Files | QDir::NoDotAndDotDot);
    // By default the model shows files that fail the name filters as disabled rows. They would
    // count in rowCount, and the wait for exactly six rows would not be met.
    model.setNameFilterDisables(false);
    model.setNameFilters({QStringLiteral("*.JPG"), QStringLiteral("*.PNG")});
    model.sort(0, Qt::AscendingOrder);
    QSignalSpy loaded(&model, &QFileSystemModel::directoryLoaded);
    // The model reads the folder in a background thread and adds its rows through the event loop,
    // so nothing can be compared until events have been processed.
    const QModelIndex root = model.setRootPath(folder);
    ASSERT_TRUE(lumeno::test::spinUntil([&] { return model.rowCount(root) == 6; }));
    QStringList shown;
    // Having all six rows does not mean they are sorted yet, because the model may sort after
    // inserting them. This waits for the order as well. The result of the wait is not checked
    // here, since the comparison after it fails with both lists printed.
    lumeno::test::spinUntil(
        [&] {
            // The condition is tried repeatedly, so each try has to start from an empty list.
            shown.clear();
            for (int row = 0; row < model.rowCount(root); ++row) {
                shown << model.fileName(model.index(row, 0, root));
            }
            return shown == namesOf(listed);
        },
        5000);
    EXPECT_EQ(shown, namesOf(listed));
}

TEST(FolderOrder, SequenceStandsOnFilesAndTakesDeletedOnesOut) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("photos"));
    makeFiles(folder, {"a.jpg", "b.jpg", "c.jpg"});
    FolderSequence sequence;
    sequence.standOn(folder + QStringLiteral("/a.jpg"), {".JPG"});
    EXPECT_EQ(sequence.currentIndex(), 0);
    EXPECT_EQ(sequence.count(), 3);
    EXPECT_EQ(QFileInfo(sequence.stepTarget(Step::Next, false)).fileName(), QStringLiteral("b.jpg"));
    // An empty path stands for no step possible, the counterpart of -1 from stepIndex.
    EXPECT_TRUE(sequence.stepTarget(Step::Previous, false).isEmpty());
    EXPECT_TRUE(sequence.stepTarget(Step::First, false).isEmpty()); // already there

    // A file made after the listing is found by listing again.
    makeFiles(folder, {"d.jpg"});
    sequence.standOn(folder + QStringLiteral("/d.jpg"), {".JPG"});
    EXPECT_EQ(sequence.count(), 4);
    EXPECT_EQ(sequence.currentIndex(), 3);

    // Deleting shows the one after, or the one before after the last, or nothing.
    sequence.moveTo(folder + QStringLiteral("/b.jpg"));
    EXPECT_EQ(QFileInfo(sequence.remove(folder + QStringLiteral("/b.jpg"))).fileName(),
              QStringLiteral("c.jpg"));
    EXPECT_EQ(QFileInfo(sequence.remove(folder + QStringLiteral("/d.jpg"))).fileName(),
              QStringLiteral("c.jpg"));
    EXPECT_EQ(QFileInfo(sequence.remove(folder + QStringLiteral("/c.jpg"))).fileName(),
              QStringLiteral("a.jpg"));
    EXPECT_TRUE(sequence.remove(folder + QStringLiteral("/a.jpg")).isEmpty());
    EXPECT_EQ(sequence.currentIndex(), -1);
}

TEST(FolderOrder, SequenceFollowsItsFolderAndStepsFromTheGapOfAGoneFile) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("photos"));
    makeFiles(folder, {"a.jpg", "c.jpg", "e.jpg", "g.jpg"});
    FolderSequence sequence;
    sequence.standOn(folder + QStringLiteral("/e.jpg"), {".JPG"});
    // Elsewhere: the file stood on renamed away, another made, one deleted.
    ASSERT_TRUE(QDir(folder).rename(QStringLiteral("e.jpg"), QStringLiteral("z.jpg")));
    makeFiles(folder, {"d.jpg"});
    ASSERT_TRUE(QFile::remove(folder + QStringLiteral("/g.jpg")));
    // refresh takes no arguments, so the sequence has to remember the folder, the mask and the
    // file it stood on from standOn.
    sequence.refresh();
    EXPECT_EQ(namesOf(sequence.files()), (QStringList{"a.jpg", "c.jpg", "d.jpg", "z.jpg"}));
    EXPECT_EQ(sequence.currentIndex(), -1);
    // Captures the sequence by reference, so it sees later calls to standOn and refresh. An empty
    // path gives an empty file name, which is what the no-step cases compare with.
    const auto target = [&sequence](Step step, bool wrap) {
        return QFileInfo(sequence.stepTarget(step, wrap)).fileName();
    };
    // e.jpg stood between d and z.
    EXPECT_EQ(target(Step::Next, false), QStringLiteral("z.jpg"));
    EXPECT_EQ(target(Step::Previous, false), QStringLiteral("d.jpg"));
    EXPECT_EQ(target(Step::First, false), QStringLiteral("a.jpg"));

    // A gone file past either end: nothing further, or round with wrapping.
    sequence.standOn(folder + QStringLiteral("/z.jpg"), {".JPG"});
    ASSERT_TRUE(QFile::remove(folder + QStringLiteral("/z.jpg")));
    // The list is now a, c, d and the gap lies after its end.
    sequence.refresh();
    EXPECT_EQ(target(Step::Next, false), QString());
    EXPECT_EQ(target(Step::Next, true), QStringLiteral("a.jpg"));
    EXPECT_EQ(target(Step::Previous, false), QStringLiteral("d.jpg"));

    // Back again, the file is stood on as before.
    makeFiles(folder, {"z.jpg"});
    // The index returns without another standOn, so the path of the gone file must be kept while
    // it is missing.
    sequence.refresh();
    EXPECT_EQ(sequence.currentIndex(), 3);
    EXPECT_EQ(target(Step::Previous, false), QStringLiteral("d.jpg"));
}

TEST(ZoomRule, StepsStayWithinTheLimits) {
    EXPECT_DOUBLE_EQ(zoomStepIn(1.0), 1.25);
    EXPECT_DOUBLE_EQ(zoomStepOut(1.0), 0.75);
    EXPECT_DOUBLE_EQ(zoomStepIn(0.4), 0.5); // from between two steps to the next one
    EXPECT_DOUBLE_EQ(zoomStepOut(0.4), 0.333);
    EXPECT_DOUBLE_EQ(zoomStepIn(kMaxZoom), kMaxZoom);
    EXPECT_DOUBLE_EQ(zoomStepOut(kMinZoom), kMinZoom);
    double zoom = 1.0;
    // A hundred steps are far more than needed to reach the limit. The loop therefore also shows
    // that the steps end exactly on 32 and stay there, and the second loop shows the same for 0.01
    // on the way down.
    for (int i = 0; i < 100; ++i) {
        zoom = zoomStepIn(zoom);
    }
    EXPECT_DOUBLE_EQ(zoom, 32.0);
    for (int i = 0; i < 100; ++i) {
        zoom = zoomStepOut(zoom);
    }
    EXPECT_DOUBLE_EQ(zoom, 0.01);

    ZoomPan view;
    view.setArea({800, 500});
    view.setPicture({6000, 4000});
    // zoomTo takes arbitrary factors, not just the steps, so it has to apply the limits itself.
    view.zoomTo(1000.0, view.centre());
    EXPECT_DOUBLE_EQ(view.zoom(), 32.0);
    view.zoomTo(0.0001, view.centre());
    EXPECT_DOUBLE_EQ(view.zoom(), 0.01);
}

TEST(ZoomRule, FitFollowsTheAreaActualSizeDoesNot) {
    ZoomPan view;
    view.setArea({800, 500});
    view.setPicture({4000, 3000});
    EXPECT_TRUE(view.isFit());
    // The scale is the smaller of 800/4000 and 500/3000, which is 1/6. The height fills the 500,
    // the width comes to about 666.7, and half of the remaining 133 puts the left edge at 67.
    EXPECT_EQ(view.pictureRect().toRect(), QRect(67, 0, 666, 500)); // the display rule
    view.setArea({400, 300});
    EXPECT_EQ(view.pictureRect().toRect(), QRect(0, 0, 400, 300));

    view.actualSize();
    EXPECT_FALSE(view.isFit());
    EXPECT_DOUBLE_EQ(view.zoom(), 1.0);
    // Actual size is centred on the point that was at the centre.
    EXPECT_EQ(view.pictureRect().toRect(), QRect(200 - 2000, 150 - 1500, 4000, 3000));
    // Outside fit mode a new area leaves the zoom alone and keeps the same picture point at the
    // centre, so only the offset changes, from 200 - 2000 to 400 - 2000.
    view.setArea({800, 600});
    EXPECT_DOUBLE_EQ(view.zoom(), 1.0);
    EXPECT_EQ(view.pictureRect().toRect(), QRect(400 - 2000, 300 - 1500, 4000, 3000));

    view.fit();
    EXPECT_EQ(view.pictureRect().toRect(), QRect(0, 0, 800, 600));
    // A small picture is never enlarged by fitting.
    view.setPicture({100, 50});
    EXPECT_EQ(view.pictureRect().toRect(), QRect(350, 275, 100, 50));
    EXPECT_FALSE(view.canPan());
}

TEST(ZoomRule, ZoomKeepsTheAnchorAndPanningStopsAtTheEdges) {
    ZoomPan view;
    view.setArea({800, 600});
    view.setPicture({4000, 3000});
    view.actualSize();
    // The picture point under (100, 100) stays there.
    const QPointF anchor(100, 100);
    // Turns a point of the area into a picture point. At actual size the top left is (-1600,
    // -1200), so the anchor lies over (1700, 1300).
    const QPointF before = (anchor - view.pictureRect().topLeft()) / view.zoom();
    // Two steps go from 1 through 1.25 to 1.5. For the anchor to hold, the left edge has to move
    // to 100 - 1700 × 1.5 = -2450.
    view.zoomSteps(2, anchor);
    EXPECT_DOUBLE_EQ(view.zoom(), 1.5);
    const QPointF after = (anchor - view.pictureRect().topLeft()) / view.zoom();
    EXPECT_NEAR(after.x(), before.x(), 1e-9);
    EXPECT_NEAR(after.y(), before.y(), 1e-9);

    // Panning stops at each edge: no gap the picture could cover.
    struct Case {
        QPointF delta;
        QPointF topLeft;
    };
    // The zoom is still 1.5 here, and the expected corners assume a picture of 4000 × 3000.
    view.actualSize();
    // The cases run one after another on the same view. Each delta is so large that the starting
    // position does not matter. The top left may range from the area size minus the picture size,
    // here (-3200, -2400), up to (0, 0).
    const Case cases[] = {
        {{1e6, 1e6}, {0, 0}},
        {{-1e6, -1e6}, {800 - 4000, 600 - 3000}},
        {{1e6, -1e6}, {0, 600 - 3000}},
    };
    for (const Case& c : cases) {
        view.panBy(c.delta);
        EXPECT_EQ(view.pictureRect().topLeft(), c.topLeft) << c.delta.x() << "," << c.delta.y();
    }
    // A dimension smaller than the area stays centred whatever the pan.
    view.zoomTo(0.1, view.centre()); // 400 × 300
    view.panBy({500, -500});
    EXPECT_EQ(view.pictureRect(), QRectF(200, 150, 400, 300));
    EXPECT_FALSE(view.canPan());
    view.zoomTo(0.25, view.centre()); // 1000 × 750: both larger
    EXPECT_TRUE(view.canPan());
}

// Both limits of the bilinear range, 1 and 4, belong to it. For the reduced copy the test is zoom
// against its scale, 1500 / 6000 = 0.25: at 0.2 only 1200 pixels are needed and the copy has
// enough. A copy of size 0 is not drawn from.
TEST(ZoomRule, SourceAndSamplingByZoom) {
    EXPECT_EQ(samplingFor(0.5), Sampling::Reduce);
    EXPECT_EQ(samplingFor(1.0), Sampling::Bilinear);
    EXPECT_EQ(samplingFor(4.0), Sampling::Bilinear);
    EXPECT_EQ(samplingFor(4.01), Sampling::Nearest);
    EXPECT_TRUE(drawsFromReduced(0.2, 6000, 1500));
    EXPECT_FALSE(drawsFromReduced(0.25, 6000, 1500)); // at the copy's own scale: the full picture
    EXPECT_FALSE(drawsFromReduced(0.2, 6000, 0));
}

TEST(ViewerInput, KeysAndWheel) {
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        ViewerAction action;
    };
    // Shift and the keypad flag must not stop a key such as plus or question mark, which many
    // layouts type with Shift. Control matters: 0 and C do nothing without it. Alt with an arrow
    // is left alone.
    const Case cases[] = {
        {Qt::Key_Right, {}, ViewerAction::Next},
        {Qt::Key_Space, {}, ViewerAction::Next},
        {Qt::Key_PageDown, {}, ViewerAction::Next},
        {Qt::Key_Left, {}, ViewerAction::Previous},
        {Qt::Key_Backspace, {}, ViewerAction::Previous},
        {Qt::Key_PageUp, {}, ViewerAction::Previous},
        {Qt::Key_Home, {}, ViewerAction::First},
        {Qt::Key_End, {}, ViewerAction::Last},
        {Qt::Key_Plus, {}, ViewerAction::ZoomIn},
        {Qt::Key_Plus, Qt::KeypadModifier, ViewerAction::ZoomIn},
        {Qt::Key_Plus, Qt::ControlModifier, ViewerAction::ZoomIn},
        {Qt::Key_Equal, Qt::ControlModifier, ViewerAction::ZoomIn},
        {Qt::Key_Minus, {}, ViewerAction::ZoomOut},
        {Qt::Key_Minus, Qt::ControlModifier, ViewerAction::ZoomOut},
        {Qt::Key_1, {}, ViewerAction::ActualSize},
        {Qt::Key_0, Qt::ControlModifier, ViewerAction::ActualSize},
        {Qt::Key_0, {}, ViewerAction::None},
        {Qt::Key_F, {}, ViewerAction::Fit},
        {Qt::Key_Slash, {}, ViewerAction::Fit},
        {Qt::Key_F11, {}, ViewerAction::ToggleFullScreen},
        {Qt::Key_Escape, {}, ViewerAction::LeaveFullScreen},
        {Qt::Key_S, {}, ViewerAction::ToggleSlideShow},
        {Qt::Key_Delete, {}, ViewerAction::Delete},
        {Qt::Key_C, Qt::ControlModifier, ViewerAction::Copy},
        {Qt::Key_C, {}, ViewerAction::None},
        {Qt::Key_Right, Qt::AltModifier, ViewerAction::None},
        {Qt::Key_F1, {}, ViewerAction::ShowKeys},
        {Qt::Key_Question, {}, ViewerAction::ShowKeys},
        {Qt::Key_Question, Qt::ShiftModifier, ViewerAction::ShowKeys},
        {Qt::Key_Plus, Qt::ShiftModifier, ViewerAction::ZoomIn},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(actionForKey(c.key, c.modifiers), c.action) << c.key << " " << int(c.modifiers);
    }

    // The caller owns both values. pending carries the part of a notch not yet used from one call
    // to the next, so the same variable has to be passed each time. notches receives the count
    // without a sign, as with 240 giving 2, because the action already tells the direction. A
    // notch is 120 units.
    int pending = 0;
    int notches = 0;
    EXPECT_EQ(actionForWheel({0, -120}, {}, pending, notches), ViewerAction::Next);
    EXPECT_EQ(notches, 1);
    EXPECT_EQ(actionForWheel({0, 240}, {}, pending, notches), ViewerAction::Previous);
    EXPECT_EQ(notches, 2);
    EXPECT_EQ(actionForWheel({0, 120}, Qt::ControlModifier, pending, notches), ViewerAction::ZoomIn);
    EXPECT_EQ(actionForWheel({0, -120}, Qt::ControlModifier, pending, notches), ViewerAction::ZoomOut);
    // A fine wheel adds up to a notch.
    EXPECT_EQ(actionForWheel({0, -60}, {}, pending, notches), ViewerAction::None);
    EXPECT_EQ(actionForWheel({0, -60}, {}, pending, notches), ViewerAction::Next);
    EXPECT_EQ(notches, 1);
    EXPECT_EQ(pending, 0);
}

TEST(PreloadRule, NeighboursWithinTheBudget) {
    const qint64 mb = 1 << 20;
    // The paths are mere labels here. The planner gets its sizes from this function, so no files
    // are needed.
    const auto estimate = [&](const QString& path) {
        return path == QLatin1String("huge") ? 900 * mb : 100 * mb;
    };
    // Next first, then the previous one, as long as they fit.
    PreloadPlan plan = planPreload({"next", "previous"}, {}, estimate, 512 * mb);
    EXPECT_EQ(plan.keep, (QStringList{"next", "previous"}));
    EXPECT_EQ(plan.decode, (QStringList{"next", "previous"}));
    // The first takes 100 of the 150 MB, and the second would bring the total to 200.
    plan = planPreload({"next", "previous"}, {}, estimate, 150 * mb);
    EXPECT_EQ(plan.keep, QStringList{"next"});
    // What is held counts with its own bytes and is not decoded again.
    plan = planPreload({"next", "previous"}, {{"previous", 10 * mb}, {"old", 300 * mb}}, estimate, 150 * mb);
    EXPECT_EQ(plan.keep, (QStringList{"next", "previous"}));
    EXPECT_EQ(plan.decode, QStringList{"next"});
    // One that can never fit is skipped; the next one still may.
    plan = planPreload({"huge", "previous"}, {}, estimate, 512 * mb);
    EXPECT_EQ(plan.keep, QStringList{"previous"});
    plan = planPreload({"next", "previous"}, {}, estimate, 0);
    EXPECT_TRUE(plan.keep.isEmpty());

    QTemporaryDir dir;
    makeFiles(dir.path(), {"1.jpg", "2.jpg", "3.jpg"});
    FolderSequence sequence;
    // Standing on the last file, there is no next one without wrapping. With wrapping the next is
    // 1.jpg, and it comes before the previous one because the planner serves its list in order.
    sequence.standOn(dir.filePath(QStringLiteral("3.jpg")), {".JPG"});
    EXPECT_EQ(namesOf(preloadNeighbours(sequence, false)), QStringList{"2.jpg"});
    EXPECT_EQ(namesOf(preloadNeighbours(sequence, true)), (QStringList{"1.jpg", "2.jpg"}));
}

TEST(ViewerSettingsStore, DefaultsRangesAndWriting) {
    QTemporaryDir dir;
    const QString cfg = dir.filePath(QStringLiteral("cfg/Lumeno2.cfg"));
    // Neither the file nor its folder exists yet, so loading has to fall back to the defaults.
    ViewerSettings settings = ViewerSettings::load(cfg);
    EXPECT_EQ(settings.slideShowIntervalMs, 4000);
    EXPECT_EQ(settings.preloadMemoryMb, 512);
    EXPECT_FALSE(settings.wrap);
    // The value is widened before the shift, as 2048 << 20 would already overflow a 32-bit int.
    EXPECT_EQ(settings.preloadBudgetBytes(), qint64(512) << 20);
    EXPECT_EQ(settings.memoryBudgetBytes(), qint64(1024) << 20);

    QDir().mkpath(dir.filePath(QStringLiteral("cfg")));
    // Values out of range go back to the default and are not moved to the nearest limit: -3 gives
    // 512 and 3 gives 1024.
    lumeno::test::writeBytes(cfg, "[ImageView]\r\nSlideShow_Interval_ms=2500\r\nPreload_Memory_MB=-3\r\nWrap="
                                  "1\r\nMemoryBudget_MB=3\r\n");
    settings = ViewerSettings::load(cfg);
    EXPECT_EQ(settings.slideShowIntervalMs, 2500);
    EXPECT_EQ(settings.preloadMemoryMb, 512); // out of range
    EXPECT_TRUE(settings.wrap);
    EXPECT_EQ(settings.memoryBudgetMb, 1024); // out of range

    settings.preloadMemoryMb = 256;
    settings.memoryBudgetMb = 2048;
    settings.wrap = false;
    settings.save(cfg);
    // Compares the whole text, so the order of the keys, the CRLF line ends and the 0 or 1 for a
    // bool are all fixed. The interval was not changed after loading and must be written back as
    // 2500.
    EXPECT_EQ(
        QString::fromUtf8(lumeno::test::readBytes(cfg)),
        QStringLiteral("[ImageView]\r\nSlideShow_Interval_ms=2500\r\nPreload_Memory_MB=256\r\nWrap=0\r\n"
                       "MemoryBudget_MB=2048\r\n"));
}

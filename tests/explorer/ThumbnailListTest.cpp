/*
 * Checks the explorer list's thumbnails end to end: which photos are decoded and in what order,
 * what a change of folder cancels, and what is shown with thumbnails switched off. The fixture
 * writes single-colour JPEGs to a temporary folder, so a thumbnail can be recognised by its middle
 * pixel alone. Each test installs a recording decoder before it shows a folder, then polls until
 * the background work reaches the state it needs. The decoder's record and gate are shared between
 * the workers and the test thread under one mutex.
 */
#include "explorer/EntryListModel.h"
#include "explorer/ExplorerPage.h"
#include "explorer/ShellListView.h"
#include "explorer/ThumbnailMaker.h"
#include "explorer/ThumbnailService.h"
#include "support/TestFixtures.h"

#include <QAbstractItemView>
#include <QDir>
#include <QIcon>
#include <QListView>
#include <QScrollBar>
#include <QTemporaryDir>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>

using namespace lumeno;
using namespace lumeno::explorer;

namespace {

// 37 and 360 share no factor, so a hue repeats only after 360 indices; index 10, for example,
// gives 370 % 360 = 10.
QColor colourOf(int index) {
    return QColor::fromHsv((index * 37) % 360, 255, 230);
}

// A decoder that counts and remembers what it was asked for, and can hold the workers at a gate.
class RecordingDecoder {
public:
    // Puts this decoder in front of the maker's own.
    void wrap(ThumbnailMaker& maker) {
        // Fetched before the maker's decoder is replaced, so that calls can still be passed on to
        // it.
        inner_ = maker.standardDecoder();
        maker.setDecoder(decoder());
    }

    // The returned function keeps a plain pointer to this object, which must therefore outlive
    // every call made through it.
    ThumbnailMaker::Decoder decoder() {
        return [this](const QString& path, int side) {
            {
                std::unique_lock lock(mutex_);
                // Recorded before the gate, so paths() counts decodes that have begun, including
                // those still held.
                paths_ << path;
                changed_.notify_all();
                changed_.wait(lock, [this] { return open_; });
            }
            // Runs with the mutex released, so workers can decode side by side and paths() does
            // not wait for them.
            return inner_(path, side);
        };
    }
    void close() {
        std::lock_guard lock(mutex_);
        open_ = false;
    }
    void open() {
        {
            std::lock_guard lock(mutex_);
            open_ = true;
        }
        changed_.notify_all();
    }
    QStringList paths() const {
        std::lock_guard lock(mutex_);
        return paths_;
    }

private:
    ThumbnailMaker::Decoder inner_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    QStringList paths_;
    bool open_ = true;
};

class ThumbnailList : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        list.resize(520, 400);
        list.show();
    }
    // `count` small photos of distinct colours, named so the list keeps this order.
    QString makeFolder(const QString& name, int count) {
        const QString folder = dir.path() + QLatin1Char('/') + name;
        EXPECT_TRUE(QDir().mkpath(folder));
        for (int i = 0; i < count; ++i) {
            QImage photo(320, 240, QImage::Format_RGB32);
            photo.fill(colourOf(i));
            EXPECT_TRUE(
                photo.save(folder + QStringLiteral("/photo%1.jpg").arg(i, 3, 10, QLatin1Char('0')), "jpg"));
        }
        return folder;
    }
    void useMaker(RecordingDecoder& decoder, int threads) {
        ThumbnailMaker maker(cacheRoot(), test::sourceDir() + QStringLiteral("/assets/lqformats.ini"));
        decoder.wrap(maker);
        list.setThumbnailMaker(maker, threads);
    }
    void show(const QString& folder) {
        list.setRoot(folder);
        // QDir::count() includes the . and .. entries, hence the 2 taken off: a folder of 80
        // photos counts 82.
        ASSERT_TRUE(test::spinUntil([&] { return list.captions().size() == QDir(folder).count() - 2; }));
    }
    QString cacheRoot() const { return dir.path() + QStringLiteral("/cache/thumbnails"); }
    // The colour in the middle of the entry's icon as the list draws it.
    QRgb iconColour(const QString& path) const {
        const QIcon icon = list.model()->indexOf(path).data(Qt::DecorationRole).value<QIcon>();
        const QImage drawn = icon.pixmap(QSize(128, 128)).toImage();
        // 0 stands for no picture; it is far from a photo's colour, as colourOf() gives each one a
        // channel near 230.
        return drawn.isNull() ? 0 : test::pixelAt(drawn, drawn.width() / 2, drawn.height() / 2);
    }
    bool showsPhoto(const QString& folder, int index) const {
        const QString path = folder + QStringLiteral("/photo%1.jpg").arg(index, 3, 10, QLatin1Char('0'));
        // JPEG is lossy, so a small difference is allowed.
        return test::channelDistance(iconColour(path), colourOf(index).rgb()) <= 8;
    }

    // Declared before the list and so destroyed after it: the files stay until the list is gone.
    QTemporaryDir dir;
    ShellListView list;
};

} // namespace

TEST_F(ThumbnailList, ShowsThePhotosOnScreenFirstAndAtOnceOnASecondVisit) {
    const QString folder = makeFolder(QStringLiteral("many"), 80);
    RecordingDecoder decoder;
    // With a single worker, the order of the recorded paths is the order in which the work was
    // taken up.
    useMaker(decoder, 1);
    show(folder);
    const auto [first, last] = list.visibleRows();
    ASSERT_EQ(first, 0);
    ASSERT_GT(last, 0);
    ASSERT_LT(last, 40); // a few rows of 128-pixel thumbnails, not the whole folder
    // More than last paths means at least last + 1, enough for asked[0] to asked[last] below.
    ASSERT_TRUE(test::spinUntil([&] { return decoder.paths().size() > last; }));
    // The entries on screen were asked for before any other.
    const QStringList asked = decoder.paths();
    for (int i = 0; i <= last; ++i) {
        EXPECT_EQ(QFileInfo(asked[i]).fileName(),
                  QStringLiteral("photo%1.jpg").arg(i, 3, 10, QLatin1Char('0')));
    }
    ASSERT_TRUE(test::spinUntil([&] {
        for (int i = 0; i <= last; ++i) {
            if (!showsPhoto(folder, i)) {
                return false;
            }
        }
        return true;
    }));
    ASSERT_TRUE(list.thumbnailService()->waitUntilIdle(60000));
    // A screen ahead was made too; the rest of the folder was not touched.
    EXPECT_LT(decoder.paths().size(), 80);

    // A fresh list over the same cache: no decode, the thumbnails come from the cache files.
    ShellListView again;
    again.resize(520, 400);
    again.show();
    RecordingDecoder second;
    ThumbnailMaker maker(cacheRoot(), test::sourceDir() + QStringLiteral("/assets/lqformats.ini"));
    second.wrap(maker);
    again.setThumbnailMaker(maker, 2);
    again.setRoot(folder);
    ASSERT_TRUE(test::spinUntil([&] { return again.thumbnailMemory().count() > last; }));
    // An empty record proves something only once no work is left that could add to it.
    ASSERT_TRUE(again.thumbnailService()->waitUntilIdle(60000));
    EXPECT_TRUE(second.paths().isEmpty());
}

TEST_F(ThumbnailList, LeavingAFolderDropsItsWaitingWork) {
    const QString photos = makeFolder(QStringLiteral("photos"), 40);
    const QString other = makeFolder(QStringLiteral("other"), 0);
    RecordingDecoder decoder;
    useMaker(decoder, 2);
    decoder.close(); // the workers stop inside their first decode
    show(photos);
    ASSERT_TRUE(test::spinUntil([&] { return decoder.paths().size() == 2; }));
    EXPECT_GT(list.thumbnailService()->waiting(), 0);

    list.setRoot(other);
    // Checked while the gate is still closed, so it was the change of folder that emptied the
    // queue, not workers getting through it.
    EXPECT_EQ(list.thumbnailService()->waiting(), 0);
    // Must come before the wait, as held workers would never become idle.
    decoder.open();
    ASSERT_TRUE(list.thumbnailService()->waitUntilIdle(60000));
    // Only the two already under way were made.
    EXPECT_EQ(decoder.paths().size(), 2);
    EXPECT_EQ(QDir(cacheRoot() + QStringLiteral("/normal")).entryList(QDir::Files).size(), 2);
}

TEST_F(ThumbnailList, SwitchedOffTheIconStylesAreTheToolkitsAgain) {
    const QString folder = makeFolder(QStringLiteral("few"), 3);
    RecordingDecoder decoder;
    useMaker(decoder, 2);
    show(folder);
    ASSERT_TRUE(test::spinUntil([&] { return showsPhoto(folder, 0) && showsPhoto(folder, 2); }));
    auto* icons = test::child<QListView>(list, "fileListIcons");
    EXPECT_EQ(icons->iconSize(), QSize(128, 128));

    list.setThumbnailsShown(false);
    EXPECT_EQ(icons->iconSize(), QSize(48, 48));
    EXPECT_EQ(icons->gridSize(), QSize(96, 84));
    const QString path = folder + QStringLiteral("/photo000.jpg");
    const QModelIndex entry = list.model()->indexOf(path);
    const QModelIndex source = list.model()->mapToSource(entry);
    // Equal cache keys mean the list hands out its source model's own icon, with no thumbnail in
    // its place.
    EXPECT_EQ(entry.data(Qt::DecorationRole).value<QIcon>().cacheKey(),
              source.data(Qt::DecorationRole).value<QIcon>().cacheKey());
    EXPECT_EQ(list.thumbnailMemory().count(), 0);

    list.setViewStyle(ShellListView::SmallIcons);
    EXPECT_EQ(icons->iconSize(), QSize(16, 16));
    list.setThumbnailsShown(true);
    // Small icons keep their 16 pixels with thumbnails on, though the model supplies the photo
    // again.
    EXPECT_EQ(icons->iconSize(), QSize(16, 16));
    ASSERT_TRUE(test::spinUntil([&] { return showsPhoto(folder, 1); }));
}

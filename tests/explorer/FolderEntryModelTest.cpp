/*
 * Checks the folder model and the list view built on it against real files in temporary
 * directories. The tests that drive the model directly fill a directory, load it through a helper
 * that waits for the listed signal, and compare names, order, texts and indexes with what is on
 * disk. The view tests go through ShellListView instead and look at its captions, selection and
 * current entry. Listings arrive asynchronously, so after each change on disk a test waits with
 * spinUntil for the expected state before it checks the rest.
 */
#include "explorer/FolderEntryModel.h"

#include "explorer/EntryListModel.h"
#include "explorer/EntryOrder.h"
#include "explorer/ShellListView.h"
#include "support/TestFixtures.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPersistentModelIndex>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace lumeno;
using namespace lumeno::explorer;

namespace {

// Opening with WriteOnly truncates, so calling this on an existing file replaces its content. The
// QFile destructor flushes and closes the file, so the full size is on disk when this returns. A
// failed ASSERT leaves just this helper; the calling test carries on.
void write(const QString& path, qsizetype bytes = 1) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(QByteArray(bytes, 'x'));
}

QStringList namesOf(const FolderEntryModel& model) {
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row) {
        names << model.index(row, 0).data().toString();
    }
    return names;
}

// Reads the folder into a fresh model and waits until its entries have arrived.
void listInto(FolderEntryModel& model, const QString& folder) {
    bool listed = false;
    // Connected before setFolder, so the signal is caught even if it is emitted during that call.
    auto connection = QObject::connect(&model, &FolderEntryModel::listed, [&listed] { listed = true; });
    model.setFolder(folder);
    ASSERT_TRUE(test::spinUntil([&listed] { return listed; }));
    // The lambda writes to a local of this function and the model outlives the call, so a later
    // emission would write to a dead variable if the connection stayed.
    QObject::disconnect(connection);
}

} // namespace

TEST(FolderEntryModel, ListsWhatTheListShowsInItsOrderWithItsTexts) {
    QTemporaryDir temp;
    const QString folder = temp.path();
    QDir(folder).mkpath(QStringLiteral("Documents"));
    QDir(folder).mkpath(QStringLiteral("photos.2020"));
    QDir(folder).mkpath(QStringLiteral(".config"));
    write(folder + QStringLiteral("/README"));
    write(folder + QStringLiteral("/.hidden"));
    write(folder + QStringLiteral("/b.JPG"), 2048);
    write(folder + QStringLiteral("/A.png"), 3 * 1024 * 1024);
    // The space, # and % would be altered if a path were handled as a URL somewhere; the filePath
    // and indexOf checks below would then fail.
    write(folder + QStringLiteral("/été #1%.tif"), 10);
    ASSERT_TRUE(QFile::link(folder + QStringLiteral("/Documents"), folder + QStringLiteral("/linked")));
    // The target is never created, which makes this a dangling link.
    ASSERT_TRUE(QFile::link(folder + QStringLiteral("/nowhere"), folder + QStringLiteral("/broken.lnk")));
    ASSERT_EQ(mkfifo(QFile::encodeName(folder + QStringLiteral("/pipe")).constData(), 0600), 0);

    FolderEntryModel model(sharedIconProvider());
    listInto(model, folder);

    struct Row {
        const char* name;
        const char* size;
        const char* type;
        bool folder;
    };
    // Hidden entries, broken links and special files left out; a link to a folder is a folder.
    const Row expected[] = {
        {"Documents", "", "", true},
        {"linked", "", "", true},
        {"README", "1 bytes", "", false},
        {"A.png", "3 MB", ".png", false},
        {"b.JPG", "2 kB", ".JPG", false},
        {"photos.2020", "", ".2020", true},
        {"été #1%.tif", "10 bytes", ".tif", false},
    };
    // Fatal on purpose: the loop below indexes expected by row and would run past its end if the
    // model had extra rows.
    ASSERT_EQ(model.rowCount(), int(std::size(expected)))
        << namesOf(model).join(QLatin1Char(',')).toStdString();
    for (int row = 0; row < model.rowCount(); ++row) {
        const Row& want = expected[row];
        SCOPED_TRACE(want.name);
        const QString path = folder + QLatin1Char('/') + QString::fromUtf8(want.name);
        const QModelIndex entry = model.index(row, 0);
        EXPECT_EQ(entry.data().toString(), QString::fromUtf8(want.name));
        EXPECT_EQ(entry.data(Qt::EditRole).toString(), QString::fromUtf8(want.name));
        EXPECT_EQ(model.index(row, 1).data().toString(), QString::fromUtf8(want.size));
        EXPECT_EQ(model.index(row, 2).data().toString(), QString::fromUtf8(want.type));
        EXPECT_EQ(model.isFolder(entry), want.folder);
        EXPECT_EQ(model.filePath(entry), path);
        EXPECT_EQ(model.indexOf(path), entry);
        // The thumbnails are matched by this time, the one the files' own information gives.
        EXPECT_EQ(model.lastModified(entry), QFileInfo(path).lastModified());
        EXPECT_FALSE(entry.data(Qt::DecorationRole).value<QIcon>().isNull());
        if (row > 0) {
            EXPECT_LE(compareEntries(model.index(row - 1, 0).data().toString(), entry.data().toString()), 0);
        }
    }
    // One icon per extension, not per file.
    write(folder + QStringLiteral("/c.png"));
    model.reread();
    ASSERT_TRUE(test::spinUntil([&] { return model.indexOf(folder + QStringLiteral("/c.png")).isValid(); }));
    // Equal cache keys mean both entries share one icon's data, not two icons that look alike.
    EXPECT_EQ(
        model.indexOf(folder + QStringLiteral("/c.png")).data(Qt::DecorationRole).value<QIcon>().cacheKey(),
        model.indexOf(folder + QStringLiteral("/A.png")).data(Qt::DecorationRole).value<QIcon>().cacheKey());
    EXPECT_FALSE(model.indexOf(folder + QStringLiteral("/.hidden")).isValid());
    // README is listed here, but this path points to the parent directory, so a lookup that went
    // by the last path component alone would wrongly find it.
    EXPECT_FALSE(model.indexOf(temp.path() + QStringLiteral("/../README")).isValid());
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Size"));
}

TEST(FolderEntryModel, ChangesOnDiskReachTheListAndKeptEntriesKeepTheirIndexes) {
    struct Case {
        const char* what;
        std::function<void(const QString& folder)> change;
        QStringList expected;
    };
    const Case cases[] = {
        {"added",
         [](const QString& folder) { write(folder + QStringLiteral("/a new.jpg")); },
         {QStringLiteral("a new.jpg"), QStringLiteral("keep.jpg"), QStringLiteral("old.jpg")}},
        {"removed",
         [](const QString& folder) { QFile::remove(folder + QStringLiteral("/old.jpg")); },
         {QStringLiteral("keep.jpg")}},
        {"renamed",
         [](const QString& folder) {
             QFile::rename(folder + QStringLiteral("/old.jpg"), folder + QStringLiteral("/a renamed.jpg"));
         },
         {QStringLiteral("a renamed.jpg"), QStringLiteral("keep.jpg")}},
        {"saved over in place", // as an editor saves: nothing but the file's content changes
         [](const QString& folder) { write(folder + QStringLiteral("/keep.jpg"), 4096); },
         {QStringLiteral("keep.jpg"), QStringLiteral("old.jpg")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir temp;
        write(temp.filePath(QStringLiteral("keep.jpg")));
        write(temp.filePath(QStringLiteral("old.jpg")));
        FolderEntryModel model(sharedIconProvider());
        listInto(model, temp.path());
        ASSERT_EQ(namesOf(model), (QStringList{QStringLiteral("keep.jpg"), QStringLiteral("old.jpg")}));
        // A persistent index follows its entry when rows move: in the "added" case keep.jpg goes
        // from row 0 to row 1. A model reset would invalidate it, so this proves the changes are
        // applied as row updates.
        const QPersistentModelIndex kept(model.indexOf(temp.filePath(QStringLiteral("keep.jpg"))));

        c.change(temp.path()); // no refresh asked for: the folder's watcher notices
        // Read after the change, so in the last case it reflects 4096 bytes and otherwise the
        // original single byte.
        const QString keptSize = sizeText(QFileInfo(temp.filePath(QStringLiteral("keep.jpg"))).size());
        // The size belongs in the condition because saving in place leaves the names as they were;
        // with names alone the wait would end at once, before the watcher had reported anything.
        // Validity is tested before kept.row() is used, as an invalid index has row -1.
        ASSERT_TRUE(test::spinUntil([&] {
            return namesOf(model) == c.expected && kept.isValid() &&
                   model.index(kept.row(), 1).data().toString() == keptSize;
        })) << namesOf(model).join(QLatin1Char(',')).toStdString();
        EXPECT_EQ(kept.data().toString(), QStringLiteral("keep.jpg"));
    }
}

TEST(FolderEntryModel, TheListKeepsItsSelectionAndCurrentEntryAcrossARefresh) {
    QTemporaryDir temp;
    for (const char* name : {"b.jpg", "d.jpg", "f.jpg"}) {
        write(temp.filePath(QString::fromLatin1(name)));
    }
    ShellListView list;
    list.resize(600, 400);
    list.show();
    list.setRoot(temp.path());
    ASSERT_TRUE(test::spinUntil([&] { return list.captions().size() == 3; }));
    const QString chosen = temp.filePath(QStringLiteral("d.jpg"));
    list.selectPath(chosen);
    ASSERT_EQ(list.singleSelection(), chosen);

    // Entries before and after it come and go; the list is read again on request.
    QFile::remove(temp.filePath(QStringLiteral("b.jpg")));
    write(temp.filePath(QStringLiteral("a.jpg")));
    write(temp.filePath(QStringLiteral("c.jpg")));
    write(temp.filePath(QStringLiteral("e.jpg")));
    list.refresh();
    ASSERT_TRUE(test::spinUntil([&] {
        return list.captions() == QStringList{QStringLiteral("a.jpg"), QStringLiteral("c.jpg"),
                                              QStringLiteral("d.jpg"), QStringLiteral("e.jpg"),
                                              QStringLiteral("f.jpg")};
    })) << list.captions().join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(list.singleSelection(), chosen);
    // The current index is separate from the selection in Qt's views, so it is checked on its own.
    EXPECT_EQ(list.model()->filePath(list.currentView()->currentIndex()), chosen);
}

TEST(FolderEntryModel, AFolderOfTwentyThousandFilesIsListedWhole) {
    QTemporaryDir temp;
    constexpr int count = 20000;
    for (int i = 0; i < count; ++i) {
        // Names are created in descending order, from file_19999.jpg down to file_00000.jpg, so
        // creation order cannot pass for sorted order. Padding to five digits makes text order
        // match numeric order.
        QFile file(temp.filePath(QStringLiteral("file_%1.jpg").arg(count - 1 - i, 5, 10, QLatin1Char('0'))));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ShellListView list;
    list.resize(900, 600);
    list.show();
    list.setRoot(temp.path());
    ASSERT_TRUE(test::spinUntil([&] { return list.model()->rowCount() == count; }));
    const QStringList captions = list.captions();
    ASSERT_EQ(captions.size(), count);
    EXPECT_EQ(captions.front(), QStringLiteral("file_00000.jpg"));
    EXPECT_EQ(captions.back(), QStringLiteral("file_19999.jpg"));
    // is_sorted fails when a later caption compares less than the one before it, so this checks
    // neighbours through the whole list, not just the two ends.
    EXPECT_TRUE(std::is_sorted(captions.begin(), captions.end(),
                               [](const QString& a, const QString& b) { return compareEntries(a, b) < 0; }));
    // Selecting the last entry shows that a path lookup reaches the far end of the list, row
    // 19999.
    const QString last = temp.filePath(QStringLiteral("file_19999.jpg"));
    list.selectPath(last);
    EXPECT_EQ(list.singleSelection(), last);
}

/*
 * Copies a file into the home trash and undoes the copy, then reads original paths back from trash
 * notes. The first test points XDG_DATA_HOME into a temporary folder and follows one TrashedFile
 * from copyToTrash to removeFromTrash. The second writes its notes by hand, so it exercises
 * trashInfoOriginalPath alone.
 */
#include "core/DesktopTrash.h"

#include "core/UserError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lumeno::core;

namespace {

// Creates missing parent folders first, because the notes go into nested info folders. A failed
// ASSERT_TRUE leaves just this helper; the calling test runs on.
void write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that cannot be opened reads as empty, so comparing with non-empty text also proves that
// the file exists.
QByteArray read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// A copy in the home trash under a name with a space and an accent: the note names the path
// percent-encoded, as the trash's other users read it, and the file stays where it is.
TEST(DesktopTrash, ACopyIsTrashedWhileTheFileStays) {
    const QTemporaryDir folder;
    const QByteArray previous = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder.filePath(QStringLiteral("data"))));
    const QString photo = QDir(folder.path()).canonicalPath() + QStringLiteral("/beach été.jpg");
    write(photo, "the photo");
    const TrashedFile trashed = copyToTrash(photo);
    // Restored before the first expectation, so the changed variable covers the copy alone.
    qputenv("XDG_DATA_HOME", previous);
    EXPECT_EQ(read(photo), "the photo");
    EXPECT_EQ(read(trashed.trashedPath), "the photo");
    EXPECT_TRUE(trashed.trashedPath.endsWith(QStringLiteral("/data/Trash/files/beach été.jpg")));
    EXPECT_TRUE(
        read(trashed.infoPath).contains("\nPath=" + QFile::encodeName(folder.path()).replace(' ', "%20")))
        << read(trashed.infoPath).constData();
    // The accented letter is two bytes in UTF-8, C3 A9, and each is escaped on its own; the
    // newline pins the end of the path.
    EXPECT_TRUE(read(trashed.infoPath).contains("beach%20%C3%A9t%C3%A9.jpg\n"));
    EXPECT_EQ(trashInfoOriginalPath(trashed.infoPath), photo);
    removeFromTrash(trashed);
    EXPECT_FALSE(QFile::exists(trashed.trashedPath));
    EXPECT_FALSE(QFile::exists(trashed.infoPath));
    EXPECT_THROW(copyToTrash(folder.filePath(QStringLiteral("missing.jpg"))), UserError);
}

// The notes of a mount's trash name paths relative to the mount's top folder.
TEST(DesktopTrash, NotesOfAMountsTrashAreReadRelativeToItsTop) {
    const QTemporaryDir top;
    const QString root = QDir(top.path()).canonicalPath();
    struct Case {
        QString info;
        QByteArray text;
        QString original;
    };
    // The top folder is the parent of .Trash-1000, but two levels above info's parent is needed
    // for .Trash/1000. An absolute path is taken as it stands, and a note without the [Trash Info]
    // header gives an empty string.
    const std::vector<Case> cases = {
        {root + "/.Trash-1000/info/a.jpg.trashinfo",
         "[Trash Info]\nPath=photos/a%20b.jpg\nDeletionDate=2027-01-02T10:00:00\n", root + "/photos/a b.jpg"},
        {root + "/.Trash/1000/info/c.jpg.trashinfo", "[Trash Info]\nPath=c.jpg\n", root + "/c.jpg"},
        {root + "/home/info/d.jpg.trashinfo", "[Trash Info]\nPath=/pictures/d.jpg\n", "/pictures/d.jpg"},
        {root + "/other/info/e.jpg.trashinfo", "Path=/pictures/e.jpg\n", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.info.toStdString());
        write(c.info, c.text);
        EXPECT_EQ(trashInfoOriginalPath(c.info), c.original);
    }
}

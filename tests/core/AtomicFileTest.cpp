/*
 * Checks that writeFileAtomically replaces content as a whole and leaves the rest as it was:
 * permissions, owner, symbolic links, and the old bytes when a write fails. It is called in two
 * forms, with ready bytes or with a callback that fills a temporary path and returns whether that
 * worked. The tests prepare files by plain writes in a temporary folder, call the function, then
 * read back content, mode or folder entries. The umask belongs to the whole process, so it is
 * changed only through a guard that puts it back.
 */
#include "core/AtomicFile.h"

#include "core/UserError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

using lumeno::core::writeFileAtomically;

namespace {

// A file that cannot be opened reads as empty, so comparing with non-empty text also catches a
// missing file.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Sets up a file without the function under test. It returns void because the ASSERT macros need
// that; a failure there leaves this helper, not the calling test.
void writePlain(const QString& path, const QByteArray& bytes, mode_t mode) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    // The mode given at creation is filtered by the umask, while chmod sets it exactly.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

// Follows links, so it reports the target's mode. The mask drops the file type bits: 0100644
// becomes 0644.
mode_t modeOf(const QString& path) {
    struct stat info {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    return info.st_mode & 07777;
}

// Only the target and the files the test made: no temporary left behind.
QStringList entriesOf(const QString& folder) {
    // Hidden is needed because a temporary whose name starts with a dot would otherwise go
    // unnoticed.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// Sets the process umask for one scope. The destructor restores the old one even when a test
// leaves early, so later tests are not affected.
class Umask {
public:
    explicit Umask(mode_t mask) : previous_(::umask(mask)) {}
    ~Umask() { ::umask(previous_); }

private:
    mode_t previous_;
};

} // namespace

TEST(AtomicFile, ReplacedFilesKeepTheirPermissionsAndNewOnesFollowTheUmask) {
    struct Case {
        const char* name;
        bool existing;
        mode_t existingMode;
        mode_t umask;
        mode_t expected;
    };
    // An existing file's mode wins over the umask: 0664 survives 077. A new file gets 0666 without
    // the umask's bits, so 027 gives 0640. existingMode is unused when existing is false.
    const Case cases[] = {
        {"private settings stay private", true, 0600, 022, 0600},
        {"a shared file stays shared", true, 0664, 077, 0664},
        {"an executable stays executable", true, 0755, 022, 0755},
        {"new file, usual umask", false, 0, 022, 0644},
        {"new file, strict umask", false, 0, 077, 0600},
        {"new file, group umask", false, 0, 027, 0640},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder for each case, so the new-file cases really start without a file.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("file.ini"));
        if (c.existing) {
            writePlain(path, "old", c.existingMode);
        }
        // Set after the old file is prepared, so it governs only the calls under test.
        const Umask mask(c.umask);
        writeFileAtomically(path, QByteArray("new"));
        EXPECT_EQ(readAll(path), "new");
        EXPECT_EQ(modeOf(path), c.expected);
        // The streaming form takes the same path through the writer.
        writeFileAtomically(path, [](const QString& temp) {
            QFile out(temp);
            // The comparison with 8, the length of "streamed", makes a short write count as
            // failure.
            return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write("streamed") == 8;
        });
        // By now the file exists in every case, so the new-file cases also check that a second
        // write keeps the mode the first one gave.
        EXPECT_EQ(readAll(path), "streamed");
        EXPECT_EQ(modeOf(path), c.expected);
        EXPECT_EQ(entriesOf(dir.path()), QStringList{QStringLiteral("file.ini")});
    }
}

TEST(AtomicFile, SymbolicLinksAreFollowedAndStayLinks) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("dotfiles")));
    const QString target = dir.filePath(QStringLiteral("dotfiles/settings.ini"));
    writePlain(target, "old", 0600);
    // A chain of two links, the first one relative, as dotfile managers make them.
    ASSERT_TRUE(
        QFile::link(QStringLiteral("dotfiles/settings.ini"), dir.filePath(QStringLiteral("middle.ini"))));
    ASSERT_TRUE(
        QFile::link(dir.filePath(QStringLiteral("middle.ini")), dir.filePath(QStringLiteral("link.ini"))));

    // Goes from link.ini over middle.ini to dotfiles/settings.ini, and only that last file may
    // change.
    writeFileAtomically(dir.filePath(QStringLiteral("link.ini")), QByteArray("new"));

    // Renaming a temporary over the link's own path would have turned it into a regular file.
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("link.ini"))).isSymLink());
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("middle.ini"))).isSymLink());
    EXPECT_EQ(readAll(target), "new");
    EXPECT_EQ(modeOf(target), mode_t(0600));

    // A dangling link gets its target created.
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("dotfiles/later.ini")),
                            dir.filePath(QStringLiteral("dangling.ini"))));
    writeFileAtomically(dir.filePath(QStringLiteral("dangling.ini")), QByteArray("born"));
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("dangling.ini"))).isSymLink());
    EXPECT_EQ(readAll(dir.filePath(QStringLiteral("dotfiles/later.ini"))), "born");
}

TEST(AtomicFile, AFailingWriterLeavesTheOldFileAndNoLitter) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.png"));
    writePlain(path, "old picture", 0644);

    // Both writers leave partial data before failing, one by its return value and one by an
    // exception.
    const auto halfThenFalse = [](const QString& temp) {
        QFile out(temp);
        out.open(QIODevice::WriteOnly);
        out.write("half");
        return false;
    };
    const auto halfThenThrow = [](const QString& temp) -> bool {
        QFile out(temp);
        out.open(QIODevice::WriteOnly);
        out.write("half");
        throw std::runtime_error("encoder failed");
    };
    // A false result becomes a UserError, while an exception from the writer reaches the caller
    // with its own type.
    EXPECT_THROW(writeFileAtomically(path, halfThenFalse), lumeno::core::UserError);
    EXPECT_THROW(writeFileAtomically(path, halfThenThrow), std::runtime_error);
    EXPECT_EQ(readAll(path), "old picture");
    EXPECT_EQ(entriesOf(dir.path()), QStringList{QStringLiteral("out.png")});
}

TEST(AtomicFile, CreatesMissingFoldersAndReportsUnwritableOnes) {
    QTemporaryDir dir;
    const QString deep = dir.filePath(QStringLiteral("a/b/c/out.txt"));
    writeFileAtomically(deep, QByteArray("x"));
    EXPECT_EQ(readAll(deep), "x");

    if (::geteuid() != 0) { // root writes anywhere
        // Without write permission on the folder no entry can be created or renamed in it,
        // although the file's own mode is unchanged. The permission is given back afterwards so
        // the temporary folder can be removed.
        ASSERT_EQ(::chmod(QFile::encodeName(dir.filePath(QStringLiteral("a/b/c"))).constData(), 0555), 0);
        EXPECT_THROW(writeFileAtomically(deep, QByteArray("y")), lumeno::core::UserError);
        EXPECT_EQ(readAll(deep), "x");
        ::chmod(QFile::encodeName(dir.filePath(QStringLiteral("a/b/c"))).constData(), 0755);
    }
    // A folder where the file should be cannot be replaced.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("taken")));
    EXPECT_THROW(writeFileAtomically(dir.filePath(QStringLiteral("taken")), QByteArray("y")),
                 lumeno::core::UserError);
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("taken"))).isDir());
}

TEST(AtomicFile, AReplacedFileKeepsItsOwnerWhereTheProcessMayGiveIt) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can give a file to another user";
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("theirs.cfg"));
    writePlain(path, "old", 0640);
    // The owner must differ from root: a file newly created by this process would belong to uid 0,
    // so a lost owner shows.
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
    writeFileAtomically(path, QByteArray("new"));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.st_uid, uid_t(65534));
    EXPECT_EQ(info.st_gid, gid_t(65534));
    EXPECT_EQ(info.st_mode & 07777, mode_t(0640));
}

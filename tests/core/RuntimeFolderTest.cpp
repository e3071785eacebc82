/*
 * Checks that a RuntimeFolder makes a private folder and names it in XDG_RUNTIME_DIR only when
 * that variable is not set, and undoes both when it is destroyed. The test steers it through the
 * environment, with nested blocks deciding when each object ends.
 */
#include "core/RuntimeFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumeno::core {
namespace {

// Sets or removes an environment variable for one test and puts the old value back.
class EnvironmentValue {
public:
    // The old value is read in the initializer list, before the body changes the variable. A null
    // value removes it.
    EnvironmentValue(const char* name, const QByteArray* value)
        : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
        value ? qputenv(name, *value) : qunsetenv(name);
    }
    ~EnvironmentValue() { had_ ? qputenv(name_, old_) : qunsetenv(name_); }

private:
    // Only the pointer is kept, so the name must outlive the object, as a literal does.
    const char* name_;
    QByteArray old_;
    // Tells a variable that was unset from one set to an empty value, since qgetenv returns an
    // empty array for both.
    bool had_;
};

TEST(RuntimeFolder, APrivateFolderOnlyWhileTheSessionGivesNone) {
    QTemporaryDir temp;
    const QByteArray tempPath = QFile::encodeName(temp.path());
    const EnvironmentValue tmpdir("TMPDIR", &tempPath);
    {
        const EnvironmentValue none("XDG_RUNTIME_DIR", nullptr);
        QString made;
        {
            const RuntimeFolder folder;
            made = QFile::decodeName(folder.madeFolder());
            ASSERT_FALSE(made.isEmpty());
            EXPECT_EQ(qgetenv("XDG_RUNTIME_DIR"), folder.madeFolder());
            EXPECT_EQ(QFileInfo(made).absolutePath(), QFileInfo(temp.path()).absoluteFilePath());
            struct stat info {};
            ASSERT_EQ(::stat(folder.madeFolder().constData(), &info), 0);
            EXPECT_TRUE(S_ISDIR(info.st_mode));
            EXPECT_EQ(info.st_mode & 0777, 0700u);
            EXPECT_EQ(info.st_uid, ::getuid());
            // A file inside means that removing an empty folder would not be enough.
            QFile socket(made + "/left by the toolkit");
            ASSERT_TRUE(socket.open(QIODevice::WriteOnly));
        }
        EXPECT_FALSE(QFileInfo::exists(made)) << "removed with what it held";
        // The outer guard is still alive here, so it was the RuntimeFolder that removed the
        // variable.
        EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"));
    }
    const QByteArray session = "/run/user/4242";
    const EnvironmentValue given("XDG_RUNTIME_DIR", &session);
    const RuntimeFolder folder;
    EXPECT_TRUE(folder.madeFolder().isEmpty());
    EXPECT_EQ(qgetenv("XDG_RUNTIME_DIR"), session) << "the session's own folder is used";
    EXPECT_TRUE(QDir(temp.path()).isEmpty());
}

} // namespace
} // namespace lumeno::core

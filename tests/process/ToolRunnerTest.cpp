/*
 * Runs small Python scripts as tools and checks how their arguments reach them and how their
 * output comes back. runToolCaptured returns with the output in a TextBuffer, so those tests
 * compare at once; runToolAsync returns a process object, and the tests spin until the QPointer to
 * it is null before they look at the result. RecordingBox notes the calling thread and the size of
 * what it is given, and StdoutCapture lets the last test read the trace written to standard
 * output.
 */
#include "process/ToolRunner.h"

#include "core/Trace.h"
#include "support/TestFixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace lumeno;
using namespace lumeno::process;

namespace {

using lumeno::test::spinUntil;

// Writes an executable script into `dir` and returns its path.
QString writeScript(const QString& dir, const QString& name, const QByteArray& body) {
    return lumeno::test::writePythonScript(dir + QLatin1Char('/') + name, body);
}

// A box that lives on the UI thread and records what thread touched it.
class RecordingBox final : public OutputBox {
public:
    void clear() override {
        text.clear();
        ++clears;
        // The flag is combined with its old value, so a single call from another thread leaves it
        // false for the rest of the run.
        onUiThread = onUiThread && QThread::currentThread() == qApp->thread();
    }
    void append(const QByteArray& chunk) override {
        text += chunk;
        ++chunks;
        // Keeping the maximum lets one comparison at the end cover the size of every chunk.
        largest = std::max(largest, chunk.size());
        onUiThread = onUiThread && QThread::currentThread() == qApp->thread();
    }
    // The application object lives on the thread that clear and append compare against.
    QObject* owner() const override { return qApp; }

    QByteArray text;
    int clears = 0;
    int chunks = 0;
    qsizetype largest = 0;
    bool onUiThread = true;
};

class ToolRunner : public ::testing::Test {
protected:
    QTemporaryDir temp;
    // A folder whose name holds a space, as users' folders do.
    QString dir() const { return temp.path() + QStringLiteral("/tool folder"); }
};

} // namespace

// Four arguments go in and five words come out. The one with quotes is split into -d and %Y %m,
// while the path and "two words", which hold a space but no quote, stay whole. The script joins
// its words with a bar to make the boundaries visible.
TEST_F(ToolRunner, ArgumentsReachTheToolAsTheirWords) {
    const QString echo = writeScript(dir(), QStringLiteral("echo args"),
                                     "import sys\nsys.stdout.write('|'.join(sys.argv[1:]))\n");
    process::TextBuffer box;
    process::runToolCaptured(echo,
                             {QStringLiteral("-model"), dir() + QStringLiteral("/my photo.jpg"),
                              QStringLiteral("-d \"%Y %m\""), QStringLiteral("two words")},
                             false, box);
    EXPECT_EQ(box.text(),
              QStringLiteral("-model|") + dir() + QStringLiteral("/my photo.jpg|-d|%Y %m|two words"));
}

// The script flushes after "out;" and "err;" because Python buffers standard output when it goes
// to a pipe; without that "out;" could arrive after "err;" and the joined order would not be
// fixed.
TEST_F(ToolRunner, StandardErrorJoinsTheOutputOnlyWhenAsked) {
    const QString both =
        writeScript(dir(), QStringLiteral("both"),
                    "import sys\nsys.stdout.write('out;')\nsys.stdout.flush()\n"
                    "sys.stderr.write('err;')\nsys.stderr.flush()\nsys.stdout.write('end')\n");
    process::TextBuffer plain;
    process::runToolCaptured(both, {}, false, plain);
    EXPECT_EQ(plain.text(), QStringLiteral("out;end"));
    process::TextBuffer joined;
    process::runToolCaptured(both, {}, false, joined, true);
    EXPECT_EQ(joined.text(), QStringLiteral("out;err;end"));
}

TEST_F(ToolRunner, LongOutputArrivesWholeInChunksOfAtMost2048Bytes) {
    // 40 000 bytes of numbered lines, written in bursts with pauses so reads find nothing too.
    const QString talker = writeScript(dir(), QStringLiteral("talker"),
                                       "import sys, time\n"
                                       "for i in range(4000):\n"
                                       "    sys.stdout.write('line %05d\\n' % i)\n"
                                       "    if i % 1000 == 999:\n"
                                       "        sys.stdout.flush(); time.sleep(0.15)\n");
    // A line has 11 bytes, "line ", five digits and the line end, so 4000 lines make 44 000 bytes.
    // With at most 2048 bytes a chunk that takes at least 22 chunks, which the lower limit of 20
    // below allows for.
    QByteArray expected;
    for (int i = 0; i < 4000; ++i) {
        expected += QByteArray("line ") + QByteArray::number(i).rightJustified(5, '0') + '\n';
    }

    auto box = std::make_shared<RecordingBox>();
    // Text left over from before would stand in front of the expected lines if the run did not
    // clear the box.
    box->text = "stale text";
    // The QPointer does not own the process object; it turns null when the object is destroyed, so
    // waiting for that also checks that the run deletes itself.
    QPointer<process::ToolProcess> run = process::runToolAsync(talker, QString(), {}, false, box);
    ASSERT_TRUE(spinUntil([&] { return run.isNull(); })) << "the run ends and releases itself";
    EXPECT_EQ(box->text, expected);
    EXPECT_EQ(box->clears, 1);
    EXPECT_GE(box->chunks, 20);
    EXPECT_LE(box->largest, 2048);
    EXPECT_TRUE(box->onUiThread) << "the box is only touched on the user-interface thread";
}

TEST_F(ToolRunner, WorkingDirectoryIsTheTools) {
    const QString pwd = writeScript(dir(), QStringLiteral("pwd"), "import os\nprint(os.getcwd())\n");
    const QString work = temp.path() + QStringLiteral("/work dir");
    QDir().mkpath(work);
    auto box = std::make_shared<RecordingBox>();
    QPointer<process::ToolProcess> run = process::runToolAsync(pwd, work, {}, true, box);
    ASSERT_TRUE(spinUntil([&] { return run.isNull(); }));
    // os.getcwd gives the path with links resolved, so the expected path is made canonical too;
    // trimmed drops the line end that print adds.
    EXPECT_EQ(QString::fromUtf8(box->text).trimmed(), QDir(work).canonicalPath());
}

// The script prints before it writes the marker, so the marker shows that output nobody collects
// does not keep the tool from finishing its work.
TEST_F(ToolRunner, WithoutABoxNothingIsReadButTheToolRuns) {
    const QString marker = temp.path() + QStringLiteral("/ran");
    const QString touch = writeScript(dir(), QStringLiteral("touch"),
                                      "import sys\nprint('not read')\nopen(sys.argv[1], 'w').write('x')\n");
    QPointer<process::ToolProcess> run = process::runToolAsync(touch, QString(), {marker}, false, nullptr);
    ASSERT_TRUE(spinUntil([&] { return run.isNull(); }));
    EXPECT_TRUE(QFile::exists(marker));
}

TEST_F(ToolRunner, AProgramThatCannotStartIsReportedToTheCapturedCaller) {
    process::TextBuffer box;
    // The old text shows that the buffer is emptied even when no tool starts.
    box.append("old");
    const QString missing = temp.path() + QStringLiteral("/no such tool");
    try {
        process::runToolCaptured(missing, {QStringLiteral("a b")}, false, box);
        FAIL() << "a missing program must not look like a run";
    } catch (const ToolStartError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Failed to execute \"%1\" \"a b\" : 2").arg(missing));
    }
    EXPECT_TRUE(box.bytes().isEmpty());
}

namespace {

// Collects what the process writes on standard output while it lives.
class StdoutCapture {
public:
    // The first flush sends text that is already buffered to the real output. dup keeps that
    // output reachable for restore, and dup2 then points the descriptor itself at the temporary
    // file, so writes that bypass stdio are caught as well.
    StdoutCapture() {
        std::fflush(stdout);
        saved_ = ::dup(STDOUT_FILENO);
        file_ = std::tmpfile();
        ::dup2(::fileno(file_), STDOUT_FILENO);
    }
    // Puts standard output back if the scope is left before finish; after finish this does
    // nothing, as saved_ is -1.
    ~StdoutCapture() { restore(); }
    // To be called once, since it closes the file. restore comes first because it flushes the last
    // text into the file, and rewind is needed because the redirected descriptor shares its
    // position with file_, which stands at the end after writing.
    QString finish() {
        restore();
        std::rewind(file_);
        QByteArray bytes;
        char buffer[4096];
        size_t got;
        while ((got = std::fread(buffer, 1, sizeof buffer, file_)) > 0) {
            bytes.append(buffer, static_cast<qsizetype>(got));
        }
        std::fclose(file_);
        file_ = nullptr;
        return QString::fromLocal8Bit(bytes);
    }

private:
    void restore() {
        if (saved_ >= 0) {
            // The flush must come before dup2, or text still in the buffer would go to the real
            // output and be missing from the capture.
            std::fflush(stdout);
            ::dup2(saved_, STDOUT_FILENO);
            ::close(saved_);
            saved_ = -1;
        }
    }
    int saved_ = -1;
    FILE* file_ = nullptr;
};

} // namespace

TEST_F(ToolRunner, DebugTraceNamesTheRunOnlyWhenOutputIsCaptured) {
    const QString say = writeScript(dir(), QStringLiteral("say"), "print('hello')\n");
    const QString silent = writeScript(dir(), QStringLiteral("silent"), "pass\n");
    lumeno::core::setTraceEnabled(true);
    StdoutCapture capture;
    QPointer<process::ToolProcess> quiet =
        process::runToolAsync(silent, QString(), {QStringLiteral("--quiet-run")}, false, nullptr);
    // Each run is waited for before the next begins, so that their output does not mix in the
    // captured text.
    spinUntil([&] { return quiet.isNull(); });
    auto box = std::make_shared<RecordingBox>();
    QPointer<process::ToolProcess> traced =
        process::runToolAsync(say, QString(), {QStringLiteral("a b")}, false, box);
    spinUntil([&] { return traced.isNull(); });
    process::TextBuffer captured;
    process::runToolCaptured(say, {}, false, captured);
    // Finished before the checks, so that messages about failures go to the real output and not
    // into the file.
    const QString trace = capture.finish();
    lumeno::core::setTraceEnabled(false);

    const QString separator = QLatin1Char('"') + QString(34, QLatin1Char('='));
    EXPECT_FALSE(trace.contains(QStringLiteral("--quiet-run"))) << "no box, no trace";
    // Asking for the start of the trace also shows that the quiet run before it wrote nothing. The
    // arguments appear as plain "a b", one line below the program.
    EXPECT_TRUE(trace.startsWith(separator + QLatin1Char('\n') + say + QStringLiteral("\na b\n") + separator +
                                 QStringLiteral("\nhello\n")))
        << trace.toStdString();
    // The captured run is told apart by its "Working Dir: " line, which is followed directly by
    // the tool's output.
    EXPECT_TRUE(
        trace.contains(separator + QLatin1Char('\n') + say + QStringLiteral("\nWorking Dir: \nhello\n")))
        << trace.toStdString();
}

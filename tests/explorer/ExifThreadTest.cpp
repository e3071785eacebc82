/*
 * Runs small Python scripts in place of the metadata tool to check how background reads deliver
 * their results. Each read calls back once, and the test turns the event loop until the expected
 * number of calls has come. A ticket taken before each start lets the receiver drop a result that
 * a newer read has overtaken.
 */
#include "explorer/ExifProcess.h"
#include "support/TestFixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lumeno;
using namespace lumeno::explorer;

namespace {

using lumeno::test::spinUntil;

// Writes an executable script into `dir` and returns its path.
QString writeScript(const QString& dir, const QString& name, const QByteArray& body) {
    return lumeno::test::writePythonScript(dir + QLatin1Char('/') + name, body);
}

class ExifThread : public ::testing::Test {
protected:
    QTemporaryDir temp;
    // A folder whose name holds a space, as users' folders do.
    QString dir() const { return temp.path() + QStringLiteral("/tool folder"); }
};

} // namespace

TEST_F(ExifThread, OverlappingMetadataReadsEachKeepTheirOwnOutput) {
    // Each read prints its argument after a delay; the first started finishes last.
    const QString slow = writeScript(dir(), QStringLiteral("slow"),
                                     "import sys, time\ntime.sleep(float(sys.argv[1]))\n"
                                     "for i in range(300):\n    print(sys.argv[2] + ': ' + str(i))\n");
    explorer::LatestOnly latest;
    QStringList shown;
    int delivered = 0;
    auto start = [&](const char* delay, const char* name) {
        // Taken before the read starts, so tickets follow the order of the starts and not of the
        // answers.
        const quint64 ticket = latest.begin();
        startExifThread(slow, {QString::fromLatin1(delay), QString::fromLatin1(name)}, false,
                        [&, ticket](const ExifReadResult& result) {
                            ++delivered;
                            ASSERT_TRUE(result.started);
                            // Every line of a read's output is its own.
                            const QString first = result.output.section(QLatin1Char(':'), 0, 0);
                            // Each script prints 300 lines under its own name, so lines lost to
                            // the other read would lower the count.
                            EXPECT_EQ(result.output.count(first + QStringLiteral(": ")), 300);
                            if (latest.accept(ticket)) {
                                shown << first;
                            }
                        });
    };
    // The first read answers after about 1.5 s and the second after 0.1 s, so the results arrive
    // in reverse order.
    start("1.5", "first");
    start("0.1", "second");
    // Waits for both: the callbacks hold references to locals of this test.
    ASSERT_TRUE(spinUntil([&] { return delivered == 2; }));
    EXPECT_EQ(shown, QStringList{QStringLiteral("second")}) << "the older result arriving later is not shown";
}

TEST_F(ExifThread, AMissingMetadataToolDeliversNotStarted) {
    int delivered = 0;
    // Starts as true, so only the callback can make it false.
    bool started = true;
    startExifThread(temp.path() + QStringLiteral("/missing"), {QStringLiteral("x")}, false,
                    [&](const ExifReadResult& result) {
                        ++delivered;
                        started = result.started;
                    });
    ASSERT_TRUE(spinUntil([&] { return delivered == 1; }));
    EXPECT_FALSE(started);
}

// Version texts and which server version counts as newer.
#include "update/UpdateVersion.h"

#include <gtest/gtest.h>

using namespace lumeno;
using namespace lumeno::update;

TEST(UpdateVersion, ServerIsNewerOnlyForALaterRelease) {
    struct Case {
        const char* own;
        const char* server;
        bool newer;
    };
    const Case cases[] = {
        {"2.4.2407.1051", "2.4.2408.1000", true},  // third part larger
        {"2.4.2407.1051", "2.4.2407.1051", false}, // the same
        {"2.4.2407.1051", "2.4.2407.1052", true},  // fourth part larger
        {"2.4.2407.1051", "3.0.0.0", true},        // first part larger, the rest smaller
        {"2.4.2407.1051", "2.5.0.0", true},
        {"2.4.2407.1051", "2.3.2500.0", false}, // an older release with a larger build number
        {"2.4.2407.1051", "1.9.9999.9999", false},
        {"2.0.0.0", "0.0.0.0", false}, // no entry found on the server
        {"2.0.0.0", "10.0.0.0", true}, // numbers, not text
        {"2.0.0.0", "2.0.0", false},   // not four parts
        {"2.0.0.0", "2.0.0.0.1", false},
        {"2.0.0.0", "2.x.0.0", false},
        {"2.0.0.0", "", false},
        {"2.0.0.0", "2.-1.0.0", false},
        {"2.0.0.0", " 2.0.0.1 ", true}, // surrounding blanks tolerated
        {"junk", "9.9.9.9", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(update::isNewer(QString::fromLatin1(c.own), QString::fromLatin1(c.server)), c.newer)
            << c.own << " vs " << c.server;
    }
}

TEST(UpdateVersion, OwnVersionHasFourNumbers) {
    const auto v = update::parseVersion(update::ownVersion());
    ASSERT_TRUE(v.has_value()) << update::ownVersion().toStdString();
    EXPECT_TRUE(update::ownVersion().startsWith(QStringLiteral(LUMENO_VERSION)));
}

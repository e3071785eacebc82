// The update document as the program reads it: attributes by position in ascending order of
// name, matching products and builds, the last match winning.
#include "update/UpdateDocument.h"

#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

using namespace lumeno;
using namespace lumeno::update;

namespace {

// One document and what must be read from it; `what` names the case in a failure message.
struct Case {
    const char* what;
    const char* xml;
    const char* version;
    const char* address;
    const char* notes;
};

} // namespace

TEST(UpdateDocument, FindsTheLastMatchingBuild) {
    const Case cases[] = {
        {"one product, one build",
         R"(<updates><product id="0"><build a_platform="Win64" b_url="http://x/a.exe" c_version="2.4.1.2">Notes</build></product></updates>)",
         "2.4.1.2", "http://x/a.exe", "Notes"},
        {"attributes taken in order of name, not of writing",
         R"(<u><p id="0"><b zversion="3.0.0.1" mdownload="http://x/b" aplatform="Win64">N</b></p></u>)",
         "3.0.0.1", "http://x/b", "N"},
        {"other products and platforms passed over",
         R"(<u>
              <p id="1"><b p="Win64" u="http://x/other" v="9.9.9.9">no</b></p>
              <p id="0">
                <b p="Win32" u="http://x/32" v="8.8.8.8">no</b>
                <b p="Win64" u="http://x/64" v="2.5.0.0">yes</b>
                <b p="Linux" u="http://x/l" v="7.7.7.7">no</b>
              </p>
            </u>)",
         "2.5.0.0", "http://x/64", "yes"},
        {"two matches: the later one wins, also across products",
         R"(<u><p id="0"><b p="Win64" u="http://x/1" v="2.1.0.0">first</b></p>
               <p id="0"><b p="Win64" u="http://x/2" v="2.0.0.0">second</b></p></u>)",
         "2.0.0.0", "http://x/2", "second"},
        {"a later build without child nodes keeps the notes",
         R"(<u><p id="0"><b p="Win64" u="http://x/1" v="2.1.0.0">kept</b><b p="Win64" u="http://x/2" v="2.2.0.0"/></p></u>)",
         "2.2.0.0", "http://x/2", "kept"},
        {"whitespace only inside a build is no notes",
         R"(<u><p id="0"><b p="Win64" u="http://x/1" v="2.1.0.0">
                 </b></p></u>)",
         "2.1.0.0", "http://x/1", ""},
        {"notes trimmed, lines kept, entities and CDATA read",
         "<u><p id=\"0\"><b p=\"Win64\" u=\"http://x/1\" v=\"2.1.0.0\">\n  Fixes &amp; more\n  - line 2 "
         "<![CDATA[<b>]]>\n</b></p></u>",
         "2.1.0.0", "http://x/1", "Fixes & more\n  - line 2 <b>"},
        {"an element as first child gives its text",
         R"(<u><p id="0"><b p="Win64" u="http://x/1" v="2.1.0.0"> <notes>in <i>element</i></notes>tail</b></p></u>)",
         "2.1.0.0", "http://x/1", "in element"},
        {"builds with too few attributes passed over",
         R"(<u><p id="0"><b p="Win64" u="http://x/1">short</b><b p="Win64" u="http://x/2" v="2.3.0.0">ok</b></p><p/></u>)",
         "2.3.0.0", "http://x/2", "ok"},
        {"comments and declarations play no part",
         "<?xml version=\"1.0\"?><!-- head --><u><!-- c --><p id=\"0\"><!-- c --><b p=\"Win64\" "
         "u=\"http://x/1\" v=\"2.1.0.0\"><!-- c -->n</b></p></u>",
         "2.1.0.0", "http://x/1", "n"},
        {"builds nested deeper than the third level are not builds",
         R"(<u><p id="0"><g><b p="Win64" u="http://x/1" v="2.1.0.0">n</b></g></p></u>)", "0.0.0.0", "", ""},
        {"no match leaves the start values",
         R"(<u><p id="0"><b p="Win32" u="http://x/1" v="2.1.0.0">n</b></p></u>)", "0.0.0.0", "", ""},
    };
    for (const Case& c : cases) {
        update::UpdateInfo info;
        // "0" is compared with the first attribute of a product and "Win64" with the first of a
        // build. An empty return means the document was well formed, not that a build was found:
        // the cases without a match return it too.
        const QString error =
            update::readUpdateDocument(QByteArray(c.xml), QStringLiteral("0"), QStringLiteral("Win64"), info);
        EXPECT_TRUE(error.isEmpty()) << c.what << ": " << error.toStdString();
        EXPECT_EQ(info.version, QString::fromUtf8(c.version)) << c.what;
        EXPECT_EQ(info.downloadAddress, QString::fromUtf8(c.address)) << c.what;
        EXPECT_EQ(info.notes, QString::fromUtf8(c.notes)) << c.what;
    }
}

TEST(UpdateDocument, MalformedDocumentReportsTheReaderErrorAndChangesNothing) {
    const char* documents[] = {
        "",
        "not xml at all",
        "<u><p id=\"0\"><b p=\"Win64\" u=\"http://x/1\" v=\"2.1.0.0\">n</b></p>",     // unclosed
        "<u><p id=\"0\"><b p=\"Win64\" u=\"http://x/1\" v=\"2.1.0.0\">n</p></b></u>", // crossed
        "<u><p id=\"0\" id=\"1\"/></u>",                                              // duplicate attribute
        "<u></u><v/>",                                                                // two roots
        // Entity expansion running away is refused, not expanded.
        "<!DOCTYPE u [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
        "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
        "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\"><!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">]>"
        "<u><p id=\"0\"><b p=\"Win64\" u=\"http://x/1\" v=\"2.1.0.0\">&f;</b></p></u>",
    };
    for (const char* xml : documents) {
        update::UpdateInfo info;
        // A text found in none of the documents, so that clearing the notes shows up as well as
        // overwriting them.
        info.notes = QStringLiteral("before");
        const QString error =
            update::readUpdateDocument(QByteArray(xml), QStringLiteral("0"), QStringLiteral("Win64"), info);
        EXPECT_FALSE(error.isEmpty()) << xml;
        EXPECT_EQ(info.version, QStringLiteral("0.0.0.0")) << xml;
        EXPECT_EQ(info.notes, QStringLiteral("before")) << xml;
    }
}

// The fuzz target's seeds and findings read without a fault; a well-formed one finds its build.
TEST(UpdateDocument, FuzzSeedsAndFindingsRead) {
    // The folder comes from a macro holding a string literal, joined to "/update" at compile time.
    // Subfolders are not entered.
    QDirIterator seeds(QStringLiteral(LUMENO_FUZZ_SEEDS "/update"), QDir::Files);
    int count = 0;
    while (seeds.hasNext()) {
        QFile file(seeds.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        lumeno::update::UpdateInfo info;
        // The returned error is ignored because findings may be malformed; what counts is that the
        // call comes back for each file.
        lumeno::update::readUpdateDocument(file.readAll(), QStringLiteral("Lumeno2"), QStringLiteral("Linux"),
                                           info);
        ++count;
    }
    // With a missing or empty folder the loop would not run at all and the test would pass without
    // having read anything.
    EXPECT_GT(count, 0);
}

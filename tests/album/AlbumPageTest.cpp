/*
 * Pins down the generated album page as exact text: thumbnail names, the page frame, the entry
 * lines and the final bytes. The expected strings include indentation and attribute order, so a
 * change to the page's wording or layout has to be repeated here.
 */
#include "album/AlbumPage.h"

#include <gtest/gtest.h>

using namespace lumeno::album;

TEST(AlbumPage, ThumbnailNames) {
    struct Case {
        const char* source;
        const char* thumb;
    };
    // Only the extension is lower-cased and the base name keeps its case, so Photo.Png becomes
    // Photo.png. Only the last dot starts the extension, as a.b.jpg shows, and spaces and # stay
    // unescaped at this stage.
    const Case cases[] = {
        {"/p/photo.jpg", "photo.jpg"},
        {"/p/photo.JPG", "photo.jpg"},
        {"/p/Photo.Png", "Photo.png"},
        {"/p/x.WEBP", "x.webp"},
        {"/p/photo.jpeg", ""},
        {"/p/a.gif", ""},
        {"/p/noext", ""},
        {"/p/a.b.jpg", "a.b.jpg"},
        {"/p/my pic #1.jpg", "my pic #1.jpg"},
    };
    for (const Case& c : cases) {
        // The source is printed on failure to tell which row it was.
        EXPECT_EQ(thumbnailNameFor(QString::fromUtf8(c.source)), QString::fromUtf8(c.thumb)) << c.source;
    }
}

TEST(AlbumPage, LinesOfAnEmptyAlbum) {
    // Without files the gallery opens and closes with nothing between. The third value becomes the
    // background colour, the fourth the colour of both text and links.
    const QStringList lines = albumPageLines({"Cap", "Desc", "#2A2627", "#fff"}, {});
    const QStringList expected = {
        "<!DOCTYPE html>",
        "<html>",
        "<head>",
        "<meta charset=\"utf-8\">",
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">",
        "<title>Cap</title>",
        "<link rel=\"stylesheet\" href=\"dist/simple-lightbox.css?v2.14.3\" />",
        " <style>",
        "    body {background-color:#2A2627; padding:margin:0 auto; color: #fff;}",
        "\t a   {color: #fff;}",
        "\t #gallery {margin:50px; text-align: center;}",
        "\t #images{ display: flex; flex-direction: rows; flex-flow: row wrap; align-items: center; "
        "justify-content: center;}",
        "\t img {margin: 5px;  border-radius:6px;}",
        " </style>",
        "</head>",
        "<body>",
        " <div id=\"gallery\" class=\"container\">",
        "  <h1>Cap</h1>",
        "  <h4>Desc</h4>",
        "  <div id=\"images\" class=\"gallery\">",
        "  </div>",
        "  <div>Made with Lumeno 2 Web Album Creator</div>",
        " </div>",
        " <script src=\"dist/simple-lightbox.js?v2.14.0\"></script><script>(function() { var $gallery = new "
        "SimpleLightbox(\".gallery a\", {});  })(); </script>",
        "</body>",
        "</html>",
    };
    EXPECT_EQ(lines, expected);
}

TEST(AlbumPage, EntriesEncodeNamesAndPointAtTheWrittenThumbnail) {
    // The fixed lines take indexes 0 to 19, so the four entries stand at 20 to 23 and the gallery
    // closes at 24.
    const QStringList lines =
        albumPageLines({"<b>Tom & Jerry</b>", "", "#000", "#fff"},
                       {"/a/photo.JPG", "/b/photo.jpeg", "/c/my \"best\" #1 & 50% 'ok'?.png", "/d/été.webp"});
    EXPECT_EQ(lines[5], "<title><b>Tom & Jerry</b></title>"); // verbatim: markup is the user's choice
    EXPECT_EQ(lines[17], "  <h1><b>Tom & Jerry</b></h1>");
    EXPECT_EQ(lines[18], "  <h4></h4>");
    // The link keeps the source's .JPG while the thumbnail has .jpg; mixing them up would break on
    // a case-sensitive server.
    EXPECT_EQ(
        lines[20],
        "    <div><a href=\"images/photo.JPG\"> <img src=\"thumb/photo.jpg\" alt=\"photo.JPG\"/></a></div>");
    // A .jpeg file has no separate thumbnail here: the full picture is shown, narrowed by the
    // width attribute.
    EXPECT_EQ(lines[21],
              "    <div><a href=\"images/photo.jpeg\"> <img src=\"images/photo.jpeg\" alt=\"photo.jpeg\" "
              "width=\"400\"/></a></div>");
    // The same name is escaped in two ways: percent codes in addresses, HTML entities in the alt
    // text. Unescaped, # would start a fragment and ? a query, cutting the file name short.
    EXPECT_EQ(lines[22],
              "    <div><a href=\"images/my%20%22best%22%20%231%20%26%2050%25%20%27ok%27%3F.png\"> "
              "<img src=\"thumb/my%20%22best%22%20%231%20%26%2050%25%20%27ok%27%3F.png\" "
              "alt=\"my &quot;best&quot; #1 &amp; 50% &#39;ok&#39;?.png\"/></a></div>");
    // In an address é becomes its two UTF-8 bytes, %C3%A9, while the alt text keeps the letter.
    EXPECT_EQ(lines[23],
              "    <div><a href=\"images/%C3%A9t%C3%A9.webp\"> <img src=\"thumb/%C3%A9t%C3%A9.webp\" "
              "alt=\"été.webp\"/></a></div>");
    EXPECT_EQ(lines[24], "  </div>");
}

TEST(AlbumPage, FileBytesAreUtf8WithCrLfAfterEveryLine) {
    const QByteArray bytes = albumPageBytes({"a", "é", ""});
    // The last line is empty and still gets its line ending, so the result ends with two in a row.
    EXPECT_EQ(bytes, QByteArray("a\r\n\xC3\xA9\r\n\r\n"));
    // No byte order mark comes before the text.
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
}

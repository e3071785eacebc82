/*
 * Table tests for two calculations of a batch conversion: the new picture size and the output file
 * name. Small helpers fill a ResizeOptions for modes 1 to 4, setting just the fields that mode is
 * tested with, and computeResizedSize is compared with the expected size row by row.
 * replaceExtension is tested the same way on names alone, without files.
 */
#include "batch/ResizeRule.h"

#include "batch/OutputNaming.h"

#include <gtest/gtest.h>

namespace lumeno::batch {
namespace {

struct ResizeCase {
    const char* what;
    QSize picture;
    ResizeOptions options;
    QSize expected;
};

// With aspect on, the height follows from the width and h has no effect, as the rows passing 99
// show.
ResizeOptions wh(int w, int h, bool aspect) {
    ResizeOptions o;
    o.mode = 1;
    o.width = w;
    o.height = h;
    o.keepAspect = aspect;
    return o;
}
ResizeOptions longSide(int l, bool aspect) {
    ResizeOptions o;
    o.mode = 2;
    o.longSide = l;
    o.keepAspect = aspect;
    return o;
}
ResizeOptions shortSide(int s, bool aspect) {
    ResizeOptions o;
    o.mode = 3;
    o.shortSide = s;
    o.keepAspect = aspect;
    return o;
}
// With aspect on, q is ignored: 25 % of 4000 x 3000 gives 1000 x 750 although q is 77.
ResizeOptions percent(int p, int q, bool aspect) {
    ResizeOptions o;
    o.mode = 4;
    o.percentWidth = p;
    o.percentHeight = q;
    o.keepAspect = aspect;
    return o;
}

// A height exactly halfway goes to the even number: 4 x 2 at width 5 gives 2 × 5/4 = 2.5, so 2,
// and at width 7 gives 3.5, so 4. Rounding halves up would give 3 in the first case. No minimum is
// applied, so a side may become 0.
TEST(ResizeRule, FollowsTheTableWithTiesToEven) {
    const ResizeCase cases[] = {
        {"2.5 rounds to 2", {4, 2}, wh(5, 99, true), {5, 2}},
        {"3.5 rounds to 4", {4, 2}, wh(7, 99, true), {7, 4}},
        {"width and height without aspect", {4000, 3000}, wh(640, 10, false), {640, 10}},
        {"long side, landscape, aspect", {4000, 3000}, longSide(100, true), {100, 75}},
        {"long side, landscape, free", {4000, 3000}, longSide(100, false), {100, 3000}},
        {"long side, portrait, aspect", {3000, 4000}, longSide(100, true), {75, 100}},
        {"long side, portrait, free", {3000, 4000}, longSide(100, false), {3000, 100}},
        {"long side, square counts as landscape", {500, 500}, longSide(100, false), {100, 500}},
        {"short side, portrait, aspect", {3000, 4000}, shortSide(100, true), {100, 133}},
        {"short side, portrait, free", {3000, 4000}, shortSide(100, false), {100, 4000}},
        {"short side, landscape, aspect", {4000, 3000}, shortSide(300, true), {400, 300}},
        {"short side, square counts as landscape", {500, 500}, shortSide(100, false), {500, 100}},
        {"percent with aspect ignores Q", {4000, 3000}, percent(25, 77, true), {1000, 750}},
        {"percent free", {4000, 3000}, percent(25, 10, false), {1000, 300}},
        {"percent 100 keeps the size", {1234, 567}, percent(100, 100, false), {1234, 567}},
        // H' from the already rounded W': 10 % of 45 = 4.5 → 4, 4 × 3/45... = 0.266 → 0.
        {"percent aspect uses rounded W'", {45, 3}, percent(10, 100, true), {4, 0}},
        {"1 % of a narrow picture is 0", {40, 40}, percent(1, 1, false), {0, 0}},
        {"unknown mode keeps the size", {40, 30}, ResizeOptions{7}, {40, 30}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(computeResizedSize(c.picture, c.options), c.expected) << c.what;
    }
}

// A point at the very start does not begin an extension, so ".hidden" keeps its whole name. In
// "..twice" the last point is the second character, which leaves "." and gives "..png".
TEST(OutputNaming, ReplacesTheExtensionFromTheLastPoint) {
    const struct {
        const char* name;
        const char* expected;
    } cases[] = {
        {"photo.jpg", "photo.png"}, {"photo", "photo.png"},        {".hidden", ".hidden.png"},
        {"a.b.c.JPG", "a.b.c.png"}, {"trailing.", "trailing.png"}, {"..twice", "..png"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(replaceExtension(QString::fromUtf8(c.name), QStringLiteral(".png")),
                  QString::fromUtf8(c.expected))
            << c.name;
    }
}

} // namespace
} // namespace lumeno::batch

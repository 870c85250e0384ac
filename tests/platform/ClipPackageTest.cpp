/*
 * Tests the limits of clip packages and pictures, above all of those from the network. Small
 * helpers build JSON packages that are sound except for one excess or defect, and reading them
 * must throw ClipError. Other tests show that extreme numbers can still be painted, that errors
 * name what is missing, and that damaged or oversized images are not decoded.
 */
#include "common/utils/Str.h"
#include "platform/display/Picture.h"
#include "support/PictureFile.h"
#include "support/TestStage.h"

#include <gmock/gmock.h>

namespace kestrova {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The SVG goes into a JSON string unescaped, so it must use single quotes and hold no backslash.
std::string withSvg(const std::string& svg) {
    return R"({"format": "kestrova-clips/1", "art": {"a": {"svg": ")" + svg + R"("}}})";
}

// Repeats the node count times under one root, which lets a case go just past a total that a
// single node would not reach.
std::string withChildren(const std::string& node, std::size_t count = 1) {
    return TestStage::packageOf(R"({"children": [)" + Str::separated(std::vector(count, node), ",") + "]}");
}

// Draws one piece of art, side by side in size, after adding paths to its SVG. Each stroke is a
// line out and back, so 2000 strokes make a path of 4000 segments.
std::string withPaths(int side, std::size_t paths, std::size_t strokes = 100) {
    const std::string path = "<path d='M0 0" + Str::repeat("L1 1L0 0", strokes) + "'/>";
    // Both # marks, width and height, receive the same number.
    const std::string art = Str::replace(R"({"type": "art", "art": "red", "w": #, "h": #})", "#", Str::of(side));
    return Str::replace(withChildren(art), "</svg>", Str::repeat(path, paths) + "</svg>");
}

TEST(ClipPackage, RefusesWhatIsBrokenHugeDeepOrReachesOutside) {
    // Several cases are harmless piece by piece and fail by their sum or product. Two texts of
    // 6000 letters make 12,000, and a text 99 wide under a key that scales by 99 grows to 9801.
    // Others nest too deeply, or refer to a file, an entity or another element.
    const std::pair<const char*, std::string> cases[] = {
        {"not JSON", "GIF89a"},
        {"another format", R"({"format": "other"})"},
        {"deep JSON", Str::repeat("[", 200'000)},
        {"deep nodes", TestStage::packageOf(Str::repeat(R"({"children": [)", 30) + Str::repeat("]}", 30))},
        {"many nodes", TestStage::packageOf(R"({"children": [)" + Str::repeat("{},", 2000) + "{}]}")},
        {"huge", TestStage::packageOf("{}") + std::string(9'000'000, ' ')},
        {"many pixels", withChildren(R"({"type": "art", "art": "red", "w": 2000, "h": 1500})", 9)},
        {"wide shadow", withChildren(R"({"type": "text", "shadow": {"x": 4000, "y": 4000}})")},
        {"growing",
         withChildren(R"({"keys": {"9": {"scale": 99}}, "children": [{"type": "text", "w": 99, "h": 99}]})")},
        {"much text", withChildren(R"({"type": "text", "text": ")" + std::string(6000, 'a') + R"("})", 2)},
        {"many masks", withChildren(R"({"mask": "m"})", 13)},
        {"large drawing", withPaths(2000, 200)},
        {"long drawing", withPaths(10, 300)},
        {"long path", withPaths(10, 1, 2000)},
        {"long text in SVG", withSvg("<svg><text>" + std::string(9000, 'a') + "</text></svg>")},
        {"unknown art", TestStage::packageOf(R"({"children": [{"type": "art", "art": "x"}]})")},
        {"unknown type", TestStage::packageOf(R"({"children": [{"type": "script"}]})")},
        {"bad colour", TestStage::packageOf(R"({"tint": "red"})")},
        {"bad picture", R"({"format": "kestrova-clips/1", "art": {"a": {"picture": "iVBORw0KGgo="}}})"},
        {"broken SVG", withSvg("<svg><g></svg>")},
        {"file in SVG", withSvg("<svg><image href='/etc/passwd'/></svg>")},
        {"reference in SVG", withSvg("<svg xmlns:x='x'><linearGradient id='a' x:href='#a'/></svg>")},
        {"entity in SVG", withSvg("<!DOCTYPE svg [<!ENTITY a 'b'>]><svg/>")},
        {"deep SVG", withSvg("<svg>" + Str::repeat("<g>", 100) + Str::repeat("</g>", 100) + "</svg>")},
    };
    // The next two packages must pass, which shows that the helpers' frame is valid and that a
    // refusal comes from the case itself. The extra parentheses keep the macro from splitting the
    // braces at their commas.
    EXPECT_NO_THROW((ClipPackage{withSvg("<svg><g/></svg>"), ClipPackage::Origin::network}));
    // Eight pieces of 2000 by 1500 are 24 million pixels and pass, while the nine in the table, 27
    // million, are refused.
    EXPECT_NO_THROW((ClipPackage{withChildren(R"({"type": "art", "art": "red", "w": 2000, "h": 1500})", 8),
                                 ClipPackage::Origin::network}));
    for (const auto& [what, bytes] : cases)
        EXPECT_THROW((ClipPackage{bytes, ClipPackage::Origin::network}), ClipError) << what;
}

TEST(ClipPackage, AbsurdNumbersArePaintedWithinLimits) {
    TestStage test;
    // Huge, negative and zero values and a mask that names no child are all accepted here. They
    // must neither throw nor keep paint() from returning.
    test.show(R"({"scale": 1e300, "cache": true, "frames": -5, "children": [
        {"type": "art", "art": "red", "w": 1e300, "h": 1e300, "x": -1, "y": -1, "bleed": -1e300},
        {"type": "text", "text": "x", "size": -1, "w": 0, "h": 0, "scale": 0, "mask": "nobody"}]})");
    test.surface.paint();
    EXPECT_EQ(test.stage->objectAt({5, 5}), test.stage->getChildAt(0));
}

TEST(ClipPackage, AMissingTemplateChildOrFrameIsNamed) {
    TestStage test;
    // The child btn_mc exists but has no btn inside, so the error must give the whole path and not
    // only its first part.
    const Ref<Clip> clip = test.show(R"({"children": [{"name": "btn_mc"}]})");
    const ClipPackage package{TestStage::packageOf("{}"), ClipPackage::Origin::application};
    EXPECT_THAT([&] { package.instantiate("Gone_mc"); }, ThrowsMessage<ClipError>(HasSubstr("Gone_mc")));
    EXPECT_THAT([&] { clip->button("btn_mc.btn"); },
                ThrowsMessage<std::runtime_error>(HasSubstr(R"("T" has no child "btn_mc.btn")")));
    // A missing frame label is an error too, rather than a jump that is silently ignored.
    EXPECT_THAT([&] { clip->gotoAndStop("win"); }, ThrowsMessage<std::runtime_error>(HasSubstr("win")));
}

TEST(Picture, DecodesOnlySoundFilesOfAReasonableSize) {
    const std::string png = pngFile(30, 20);
    EXPECT_EQ(Picture{Picture::decode(png)}.localBounds(), (Rect{0, 0, 30, 20}));
    // A PNG's signature and header chunk take 33 bytes, so the first 40 still tell the size but
    // lack the pixels.
    EXPECT_FALSE(Picture::decode(png.substr(0, 40)));
    // Only 20,000 pixels in all, so it is the length of one side that is refused here.
    EXPECT_FALSE(Picture::decode(pngFile(20'000, 1)));
    EXPECT_FALSE(Picture::decode("<svg viewBox='0 0 1 1'/>"));
}

} // namespace
} // namespace kestrova

/*
 * Paints a test stage off screen and checks the resulting pixels, how much was painted again and
 * how text is laid out. Small scenes are built from JSON, changed through their objects and
 * painted again. Most checks read single colours or the box of all inked pixels; one compares
 * whole images after random changes with a painting made from nothing. Since changes show only
 * after a paint, the order of change, paint and reading matters.
 */
#include "platform/display/TextField.h"
#include "support/TestStage.h"

#include <QImage>
#include <QRegion>
#include <gtest/gtest.h>

#include <random>

namespace kestrova {
namespace {

constexpr char CARD[] = R"({"cache": true, "children": [{"type": "art", "art": "red", "w": 40, "h": 60},
    {"name": "index", "type": "text", "text": "7", "size": 20, "w": 20, "h": 24}]})";

struct Painting : testing::Test, TestStage {
    /// The box around every pixel that is not black.
    QRect inked() {
        // Paints first, so callers can change the scene and ask at once. A wholly black stage
        // gives a null rectangle.
        surface.paint();
        QRect box;
        for (int y = 0; y < stage->stageHeight(); ++y)
            for (int x = 0; x < stage->stageWidth(); ++x)
                if (surface.pixel(x, y) != 0)
                    box |= QRect{x, y, 1, 1};
        return box;
    }
};

TEST_F(Painting, EqualObjectsSharePixelsAndOnlyWhatChangedIsPainted) {
    const Ref<Clip> card = show(CARD);
    surface.paint();
    // Taken after the first card alone. The equal second card and the later move by a fraction of
    // a pixel must both leave this count as it is.
    const std::size_t made = surface.rasterCount();
    show(CARD)->setX(200);
    surface.paint();

    card->setY(100.3);
    const Rect changed = surface.paint();
    // The changed area spans the card's old and new place, from 0 down to about 100.3 + 60 = 160.
    // It must not reach the second card at x 200.
    EXPECT_LT(changed.right(), 50);
    EXPECT_NEAR(changed.bottom(), 160, 2);
    EXPECT_EQ(surface.rasterCount(), made);
    EXPECT_TRUE(surface.paint().empty());
}

TEST_F(Painting, AHiddenChangeAsksForNoFrame) {
    const Ref<Clip> card = show(CARD);
    // Hidden before the counter is attached, so the request made by hiding is not counted.
    card->setVisible(false);
    int requests = 0;
    stage->onChange = [&] { ++requests; };
    card->label("index")->setText("8");
    card->setX(5);
    EXPECT_EQ(requests, 0);
    card->setVisible(true);
    // Showing the card asks once, however many changes were made while it was hidden.
    EXPECT_EQ(requests, 1);
    // The callback refers to a local of this test, while the stage belongs to the fixture and
    // lives longer.
    stage->onChange = nullptr;
}

TEST_F(Painting, FrameAfterFrameEqualsAFreshPainting) {
    // A fixed seed gives the same sequence on each run, so a failing step can be repeated. The
    // remainder is used because the results of the standard distributions differ between
    // libraries.
    std::mt19937 random{7};
    const auto upTo = [&](int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit)); };
    for (int count = 0; count < 8; ++count)
        show(CARD);
    for (int step = 0; step < 150; ++step) {
        const Ref<Clip> card = stage->getChildAt(upTo(8))->ref<Clip>();
        switch (upTo(7)) {
        // The card is already on the stage, so this only changes its place in the painting order.
        case 0: stage->addChildAt(card, upTo(8)); break;
        case 1: card->setVisible(!card->visible()); break;
        case 2: card->setScale(0.5 + upTo(4) * 0.4); break;
        case 3: card->label("index")->setText(std::to_string(upTo(10))); break;
        case 4: card->setGlow({.alpha = upTo(3) * 0.5, .blur = 12}); break;
        case 5: card->setColorTransform({.greenOffset = 1.0 * upTo(200)}); break;
        default: card->setPosition({upTo(1000) * 0.31, upTo(1000) * 0.23});
        }
        surface.paint(true);
        surface.paint(true);
        // The long-lived surface carries its pixels over from all earlier steps. A new surface has
        // no such past, so any difference means that something changed without being painted
        // again, or was painted wrongly.
        OffscreenSurface fresh{*stage};
        fresh.paint();
        ASSERT_EQ(surface.image(), fresh.image()) << "step " << step;
    }
}

TEST_F(Painting, WhatLiesAroundAnOpaqueObjectIsStillPainted) {
    show(R"({"children": [{"type": "art", "art": "blue", "w": 400, "h": 300},
        {"type": "art", "art": "red", "x": 100, "y": 50, "w": 150, "h": 120},
        {"type": "art", "art": "red", "x": 390, "y": 100, "w": 120, "h": 200, "rotation": 90}]})");
    surface.paint();
    // Turned by 90 degrees about (390, 100), the object of 120 by 200 reaches 200 to the left and
    // 120 down, so it covers x from 190 to 390 and y from 100 to 220. It overlaps the first red
    // one.
    const QRegion red = QRegion{100, 50, 150, 120} + QRect{190, 100, 200, 120};
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            ASSERT_EQ(surface.pixel(x, y), red.contains(QPoint{x, y}) ? 0xFF0000U : 0x0000FFU) << x << ", " << y;
}

TEST_F(Painting, TintsCombineMasksCutAndGlowsStayOutOfTheBounds) {
    const Ref<Clip> clip = show(R"({"x": 100, "y": 100, "children": [
        {"name": "bar", "type": "art", "art": "red", "w": 100, "h": 50, "mask": "mask"},
        {"name": "mask", "type": "art", "art": "blue", "w": 100, "h": 50}]})");
    // The mask shrinks to 50 wide and cuts the bar to that width; its own blue is not painted.
    clip->child("mask")->setScaleX(0.5);
    EXPECT_EQ(inked(), (QRect{100, 100, 50, 50}));

    clip->child("bar")->setColorTransform(ColorTransform::paint(0x2E9637));
    clip->setColorTransform({.redOffset = -100, .greenOffset = -100, .blueOffset = -100});
    // The bar is painted in 0x2E9637, that is 46, 150 and 55. The parent then takes off 100 from
    // each: green keeps 50, or 0x32, and the other two stop at 0.
    EXPECT_EQ(colorAt(110, 110), 0x003200U);
    clip->setColorTransform({});
    clip->setColorAdjustment({.saturation = -100});
    // With the offsets cleared, the grey is the weighted brightness: 0.2126 * 46 + 0.7152 * 150 +
    // 0.0722 * 55 is about 121, or 0x79.
    EXPECT_EQ(colorAt(110, 110), 0x797979U);

    clip->setGlow({.alpha = 1, .blur = 30, .strength = 2});
    // This pixel lies 5 to the left of the clip, so only the glow can have coloured it. The bounds
    // take in neither the glow nor the mask's cut and keep the bar's full width of 100.
    EXPECT_NE(colorAt(95, 120), 0U);
    EXPECT_EQ(clip->stageBounds(), (Rect{100, 100, 100, 50}));
}

TEST_F(Painting, TextShrinksIntoItsBoxAndHebrewStartsOnTheRight) {
    const Ref<Clip> clip = show(R"({"children": [
        {"name": "line", "type": "text", "size": 40, "align": "start", "x": 100, "y": 20, "w": 200, "h": 60},
        {"name": "lines", "type": "text", "size": 40, "multiline": true, "x": 100, "y": 150, "w": 200, "h": 80}]})");
    const Ref<TextField> line = clip->label("line");
    line->setText("Ok");
    // The box runs from 100 to 300. Latin text keeps to its left part, and the Hebrew word, with
    // the same "start" alignment, to its right part.
    EXPECT_LT(inked().right(), 170);
    line->setText("כן");
    EXPECT_GT(inked().left(), 230);
    line->setText("Turniertischeinstellungen");
    // The word must be made smaller to fit on the line. One pixel more on each side leaves room
    // for softened edges.
    EXPECT_TRUE(QRect(99, 20, 202, 60).contains(inked()));

    // Emptied because the box of inked pixels covers the whole stage and would include this line.
    line->setText("");
    clip->label("lines")->setText("Diese Karten bilden weder einen Satz noch eine Folge.");
    EXPECT_TRUE(QRect(99, 150, 202, 80).contains(inked()));
    EXPECT_GT(inked().height(), 50);
}

TEST_F(Painting, RichTextKnowsOnlyTagsThatStyleLetters) {
    const auto field = stage->add<TextField>(Rect{0, 0, 400, 300}, TextStyle{.multiline = true});
    // Tags that style letters vanish from the shown text, a BR in capitals becomes a line break
    // and the entity becomes its character.
    field->setHtmlText("a<BR><b>b</b> <font color=\"#ff0000\">c</font> &lt;d");
    EXPECT_EQ(field->shownText(), "a\nb c <d");
    for (const char* markup : {"<img src='/etc/passwd'>", "<a href='http://x'>", "<font face='x'>", "<table>"}) {
        // Markup that is not supported stays as literal text, tag and attributes included.
        field->setHtmlText(markup);
        EXPECT_EQ(field->shownText(), markup);
    }
}

} // namespace
} // namespace kestrova

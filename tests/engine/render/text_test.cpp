/*
 * Tests text from its layout to its picture: where lines break and letters stand, then how glyphs
 * and outlines look once drawn. The layout tests use a TextLayout by itself; the drawing tests
 * build a TextMesh and sample a screenshot.
 */
#include "engine/render/text_mesh.h"
#include "picture_test.h"

namespace kiru {
namespace {

class TextTest : public PictureTest {
 protected:
  TextTest() { AddFonts(); }
};

// The letters of each line, with a bar between lines.
std::u32string Lines(const TextLayout& layout) {
  std::u32string lines;
  const TextLayout::Letter* previous = nullptr;
  for (const auto& letter : layout.Letters()) {
    // A change in the pen's height marks a new line. Spaces are missing from the result because
    // the layout keeps no letter for them.
    if (previous && letter.pen.y != previous->pen.y) lines += U'|';
    lines += letter.character;
    previous = &letter;
  }
  return lines;
}

TEST_F(TextTest, WrapsLatinAtSpacesAndChineseAnywhereButBeforePunctuation) {
  const struct {
    const char* text;
    float wrap;
    std::u32string lines;
  } cases[] = {
      {"one two one", 0, U"onetwoone"},
      {"one\ntwo", 0, U"one|two"},
      {"one two one", 45, U"onetwo|one"},
      {"mmmm", 20, U"mm|mm"},
      {"mm", 1, U"m|m"},
      {"运动小镇", 35, U"运动小|镇"},
      {"运动小。镇", 35, U"运动|小。镇"},
      {"a\xE8\xBF"
       "b\x80",
       0, U"a\uFFFDb\uFFFD"},
  };
  // At size 10 a Chinese letter is 10 wide, so a wrap of 35 takes three. When the fourth is a full
  // stop, which may not begin a line, the third goes down with it. A wrap of 0 sets no limit, and
  // a line takes one letter even if the wrap is narrower. The cut-off sequence and the stray byte
  // become one U+FFFD each.
  for (const auto& [text, wrap, lines] : cases) {
    TextLayout layout;
    layout.Set(text, {.size = 10, .wrapWidth = wrap});
    EXPECT_TRUE(Lines(layout) == lines) << text;
  }
}

TEST_F(TextTest, AlignsAndSpacesLetters) {
  TextLayout layout;
  layout.Set("小镇\n小", {.size = 10, .align = TextAlign::Right, .letterSpacing = 2});
  // The width is 10 + 2 + 10 = 22, with no spacing after the last letter, so the single letter of
  // the second line begins at 22 - 10 = 12.
  EXPECT_THAT(layout.Size(), IsNear2D(22, 25));
  EXPECT_FLOAT_EQ(layout.Letters()[1].pen.x, 12);
  EXPECT_FLOAT_EQ(layout.Letters()[2].pen.x, 12);
}

TEST_F(TextTest, DrawsBothScriptsCentredWithAnOutline) {
  const Ref<TextMesh> text =
      Build("{scale: 3, TextMesh: {text: I, size: 200, outline: 20, outlineColor: '#FF0000'}}")
          ->Get<TextMesh>();
  ExpectPicture(
      {{{0, 0}, kWhite}, {{0, 1.8}, kWhite}, {{0, -1.8}, kWhite}, {{0.7, 0}, kRed}, {{2, 0}, kBlack}});

  text->SetText("十");  // A cross, whose glyph joins a page that has already been drawn.
  // Recolours the fill alone; the outline is still red below.
  text->SetColor(kGreen);
  ExpectPicture({{{0, -2}, kGreen}, {{0.6, -2}, kRed}, {{2, -2}, kBlack}});
}

TEST_F(TextTest, FillsPageAfterPage) {
  // Twelve different glyphs, placed far outside the view, which ends at x = 8.
  Build("{pos: [100, 0], TextMesh: {text: 运动小镇欢迎你来玩游戏吧, size: 250}}");
  Build("{scale: 3, TextMesh: {text: I, size: 200}}");
  ExpectPicture({{{0, 0}, kWhite}, {{0.7, 0}, kBlack}});
}

}  // namespace
}  // namespace kiru

/*
 * Lays out short texts and reads the placed glyphs back to check line breaking, shrinking,
 * alignment, tags, broken UTF-8 and missing glyphs. Arrange makes a fresh layout from a text, a
 * box and a style, and Lines turns its glyphs into one string that a case can be compared with.
 * The breaking and shrinking tests take their box widths from TextLayout::Measure instead of
 * writing down letter widths, so the style measured must be the one arranged.
 */
#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr TextStyle kStyle{.size = 20};

TextLayout Arrange(std::string_view text, Vec2 box, const TextStyle& style = kStyle)
{
    TextLayout layout;
    layout.Set(text, style, box);
    return layout;
}

// The letters in reading order, without spaces and with a bar between lines.
std::u32string Lines(const TextLayout& layout)
{
    std::u32string lines;
    // Needs at least one glyph. Starting from the first glyph's baseline keeps a bar from
    // appearing before the first line.
    float baseline = layout.Glyphs().front().position.y;
    for (const PlacedGlyph& glyph : layout.Glyphs()) {
        // The exchange stores this glyph's baseline and hands back the previous one, so the bar
        // lands before the first glyph of a new line. The comparison is exact: glyphs of one line
        // must share the very same y.
        if (std::exchange(baseline, glyph.position.y) != glyph.position.y)
            lines += '|';
        lines += glyph.character;
    }
    return lines;
}

} // namespace

TEST(TextLayout, BreaksLinesWhereAReaderWould)
{
    // The widths are picked to tempt a wrong break. "half-pric" is one letter short of
    // "half-price", so the line ends at the hyphen. Four characters fit before the comma in
    // 小镇欢迎，你们, but a comma may not open a line and takes 迎 down with it. An opening bracket may
    // not end a line, and 120% moves down whole although its first two digits would fit.
    const struct {
        const char* text;
        // The box is exactly as wide as this.
        const char* widest;
        const char32_t* lines;
    } cases[] = {
        {"warm bread daily", "warm bread", U"warmbread|daily"}, {"one\ntwo", "one two three", U"one|two"},
        {"half-price sale", "half-pric", U"half-|price|sale"},  {"小镇欢迎你们来", "小镇欢迎", U"小镇欢迎|你们来"},
        {"小镇欢迎，你们", "小镇欢迎", U"小镇欢|迎，你们"},     {"小镇欢（迎）你", "小镇欢（", U"小镇欢|（迎）你"},
        {"收入增加120%", "收入增加12", U"收入增加|120%"},       {"𠀀𠀁𠀂𠀃", "𠀀𠀁", U"𠀀𠀁|𠀂𠀃"},
    };
    for (const auto& each : cases) {
        const TextLayout layout = Arrange(each.text, {TextLayout::Measure(each.widest, kStyle).x, 200});
        EXPECT_TRUE(Lines(layout) == each.lines) << each.text;
        EXPECT_FALSE(layout.Overflows()) << each.text;
    }
}

TEST(TextLayout, ShrinksRatherThanSplitAWordAndOverflowsOnlyPastTheSmallestSize)
{
    const float width = TextLayout::Measure("Greengrocer", kStyle).x;
    const TextStyle shrinking{.size = 20, .minSize = 14};

    // The word would fit at 20 * 0.81 = 16.2, and the fitted size is the whole number below that.
    const TextLayout shrunk = Arrange("Greengrocer", {width * 0.81f, 100}, shrinking);
    EXPECT_EQ(shrunk.FittedSize(), 16);
    EXPECT_EQ(shrunk.LineCount(), 1);
    EXPECT_FALSE(shrunk.Overflows());

    // Half the width would take a size of 10, below the minimum of 14.
    EXPECT_TRUE(Arrange("Greengrocer", {width * 0.5f, 100}, shrinking).Overflows());
    // Even at size 14, three lines take 3 * 14 = 42 of the 40 available.
    EXPECT_TRUE(Arrange("a\nb\nc", {100, 40}, shrinking).Overflows());
    EXPECT_FALSE(Arrange("", {0, 0}, shrinking).Overflows());
}

TEST(TextLayout, AlignsWithinItsBoxAndFollowsChanges)
{
    TextLayout layout =
        Arrange("Tea ", {200, 100}, {.size = 20, .align = TextAlign::Right, .verticalAlign = TextVerticalAlign::Top});
    // The trailing space takes no part in the alignment: the "a" itself ends at the right edge.
    EXPECT_NEAR(layout.Glyphs().back().position.x + layout.Glyphs().back().advance, 200, 0.01f);
    // y grows upwards from the bottom of the box, so the first baseline lies 19 below the top edge
    // at 100.
    EXPECT_NEAR(layout.Glyphs().back().position.y, 81, 0.01f);

    layout.Set("Tea ", kStyle, {200, 100});
    // kStyle names no alignment, and the default centres the line: it starts half its own width
    // left of the middle at 100.
    EXPECT_NEAR(layout.Glyphs().front().position.x, 100 - layout.Size().x / 2, 0.01f);
    EXPECT_LT(layout.Glyphs()[1].position.x - layout.Glyphs()[0].position.x, layout.Glyphs()[0].advance) << "kerning";
}

TEST(TextLayout, TagsNestAndWhatIsNoTagStays)
{
    // A closing tag brings back the value of the tag around it, so c is red again but still 40 in
    // size. With every tag closed, d has no colour of its own and the style's size. The icon [3]
    // counts as one character.
    const TextLayout layout =
        Arrange("<color=#FF0000>a<size=40><color=#00ff00>b</color>c</size></color>d[3]", {500, 100});
    const auto& glyphs = layout.Glyphs();
    ASSERT_EQ(layout.CharacterCount(), 5);
    EXPECT_EQ(glyphs[1].color, Color::Hex(0x00ff00));
    EXPECT_EQ(glyphs[2].color, Color::Hex(0xff0000));
    EXPECT_EQ(glyphs[2].size, 40);
    EXPECT_EQ(glyphs[3].color, std::nullopt);
    EXPECT_EQ(glyphs[3].size, 20);
    EXPECT_EQ(glyphs[4].icon, 3);

    // Malformed tags and icons are kept letter for letter, so the count equals the length in
    // bytes. The exception is the cut-off UTF-8 sequence, whose two bytes make one character.
    for (const std::string_view text : {"1<2>0", "<color=#12>", "<size=-4>", "<color=red", "[0][12]", "\xE4\x80"})
        EXPECT_EQ(Arrange(text, {500, 100}).CharacterCount(), text == "\xE4\x80" ? 1 : int(text.size())) << text;
}

TEST(TextLayout, ReadsEachBrokenSequenceAsOneReplacementCharacter)
{
    // A lead byte and its continuation bytes give one replacement together, even if all bytes are
    // there but spell a forbidden value. Stray continuation bytes give one each, and the z after a
    // cut-off sequence is kept.
    const struct {
        const char* text;
        const char32_t* lines;
    } cases[] = {
        {"a\xC0\x8Az", U"a\uFFFDz"},         {"\xE0\x80\x80", U"\uFFFD"},         {"\xED\xA0\x80", U"\uFFFD"},
        {"\xF4\x90\x80\x80", U"\uFFFD"},     {"\xE4\x80z", U"\uFFFDz"},           {"\x80\xBF", U"\uFFFD\uFFFD"},
        {"\xF0\x9F\xA5\x90", U"\U0001F950"}, {"\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
    };
    for (const auto& each : cases)
        EXPECT_TRUE(Lines(Arrange(each.text, {500, 100})) == each.lines) << each.text;
}

TEST(TextLayout, KnowsWhatItCannotShow)
{
    EXPECT_FALSE(Arrange("Café 麵包店：×2…", {500, 100}).LacksGlyph());
    EXPECT_TRUE(Arrange("\U0001F950", {500, 100}).LacksGlyph());
    // An icon number that has no icon is reported like a letter that the font lacks.
    EXPECT_TRUE(Arrange("[9]", {500, 100}).LacksGlyph());
}

/*
 * Turns tagged text into glyphs placed in a box. The text is measured once into cells at the
 * style's full size, which are then broken into lines; while these do not fit and a smaller size
 * is allowed, the same cells are broken again for a wider box. Queries about the arranged text
 * share one cached result, which Set discards when an input differs and the next query rebuilds.
 */
#include "engine/render/TextLayout.h"

#include "engine/render/text/Font.h"
#include "engine/render/text/LineBreaks.h"
#include "engine/render/text/RichText.h"

#include <algorithm>
#include <array>
#include <span>

namespace engine {
namespace {

// In ems. The baseline puts the middle of a capital, and of a Chinese character, in the middle of the line.
constexpr float kLineHeight = 1.2f;
constexpr float kBaseline = 0.95f;
constexpr float kIconAdvance = 1.25f;
// The air above the first line and below the last, which may stick out of a box unseen.
constexpr float kAir = 0.2f;
// Rounding in a layout must not make a text that was measured to fit wrap after all.
constexpr float kTolerance = 0.01f;

std::array<SpritePtr, 10> icons;

// A character with its measures at the style's full size.
struct Cell : RichCharacter {
    float advance = 0;
    // Added before the character, unless it starts a line.
    float kerning = 0;
};

struct Line {
    int first = 0;
    int end = 0;
    float width = 0;
    float size = 0;
};

// Lines at the style's full size. Shrinking the text is the same as breaking it for a wider box.
struct Paragraph {
    std::vector<Line> lines;
    Vec2 size{};
    bool splitsWord = false;
};

std::vector<Cell> MeasureCells(std::string_view text, float size)
{
    std::vector<Cell> cells;
    char32_t previous = 0;
    for (const RichCharacter& character : ParseRichText(text)) {
        Cell cell{character};
        if (cell.size == 0)
            cell.size = size;
        const bool isLetter = !cell.icon && cell.character != '\n';
        if (cell.icon)
            cell.advance = kIconAdvance * cell.size;
        if (isLetter)
            cell.advance = Font::Advance(cell.character) * cell.size;
        if (isLetter && previous)
            cell.kerning = Font::Kerning(previous, cell.character) * cell.size;
        // An icon or a line feed resets this, so no kerning reaches across it.
        previous = isLetter ? cell.character : 0;
        cells.push_back(cell);
    }
    return cells;
}

Line MakeLine(std::span<const Cell> cells, int first, int end, float emptySize)
{
    // Trailing spaces count neither for the width nor for the alignment. A line left empty takes
    // the style's size, so a blank line keeps its height.
    while (end > first && IsBreakingSpace(cells[end - 1].character))
        --end;
    Line line{first, end, 0, end > first ? 0 : emptySize};
    for (int i = first; i < end; ++i) {
        line.width += cells[i].advance + (i > first ? cells[i].kerning : 0);
        line.size = std::max(line.size, cells[i].size);
    }
    return line;
}

// Where the line that starts at `first` has to end.
int FindLineEnd(std::span<const Cell> cells, int first, float width, bool& splitsWord)
{
    float pen = 0;
    int lastBreak = first;
    for (int i = first; i < int(cells.size()); ++i) {
        const Cell& cell = cells[i];
        if (cell.character == '\n')
            return i;
        if (i > first && CanBreakBetween(cells[i - 1].character, cell.character))
            lastBreak = i;
        pen += cell.advance + (i > first ? cell.kerning : 0);
        // A space may run past the edge, since MakeLine trims it at a line's end. Each line gets
        // at least one cell, however narrow the box, or BreakLines would never advance.
        if (pen > width + kTolerance && i > first && !IsBreakingSpace(cell.character)) {
            // With no break since the line began, the word itself is cut, and Fits then refuses
            // the paragraph whatever its measures.
            splitsWord |= lastBreak == first;
            return lastBreak > first ? lastBreak : i;
        }
    }
    return int(cells.size());
}

Paragraph BreakLines(std::span<const Cell> cells, const TextStyle& style, float width)
{
    Paragraph paragraph;
    const int count = int(cells.size());
    for (int first = 0; first < count;) {
        const int end = FindLineEnd(cells, first, style.wrap ? width : TextLayout::kUnbounded, paragraph.splitsWord);
        const Line line = MakeLine(cells, first, end, style.size);
        paragraph.size.x = std::max(paragraph.size.x, line.width);
        // Arranged steps down by the same rule, so the two must agree. Two lines of size 28 at a
        // spacing of 1.5 make 33.6 + 50.4 = 84.
        paragraph.size.y += line.size * kLineHeight * (paragraph.lines.empty() ? 1 : style.lineSpacing);
        paragraph.lines.push_back(line);
        // Skips the line feed itself, so one at the very end of the text adds no empty line.
        first = end < count && cells[end].character == '\n' ? end + 1 : end;
    }
    return paragraph;
}

bool Fits(const Paragraph& paragraph, Vec2 box)
{
    // One line of size 28 is 33.6 high but passes in a box of 28, as 5.6 of it is air.
    return paragraph.lines.empty() || (!paragraph.splitsWord && paragraph.size.x <= box.x + kTolerance &&
                                       paragraph.size.y - kAir * paragraph.lines.front().size <= box.y + kTolerance);
}

// The share of the spare room that goes before the text, for either axis's alignment.
template <class Align>
float LeadingShare(Align align)
{
    // Relies on the order of the enumerators: 0, 1 and 2 become 0, 0.5 and 1.
    return float(align) / 2;
}

} // namespace

void TextLayout::Set(std::string_view text, const TextStyle& style, Vec2 box)
{
    if (text == m_Text && style == m_Style && box == m_Box)
        return;
    m_Text = text;
    m_Style = style;
    m_Box = box;
    m_Result.reset();
}

Vec2 TextLayout::Size() const
{
    return Arranged().size;
}

float TextLayout::FittedSize() const
{
    return Arranged().fittedSize;
}

int TextLayout::LineCount() const
{
    return Arranged().lineCount;
}

int TextLayout::CharacterCount() const
{
    return Arranged().characterCount;
}

const std::vector<PlacedGlyph>& TextLayout::Glyphs() const
{
    return Arranged().glyphs;
}

bool TextLayout::Overflows() const
{
    return Arranged().overflows;
}

bool TextLayout::LacksGlyph() const
{
    // Looks the icons up anew at each call, so a picture set after the arranging counts.
    return std::ranges::any_of(Glyphs(), [](const PlacedGlyph& glyph) {
        return glyph.icon ? !Icon(glyph.icon) : !Font::Has(glyph.character);
    });
}

Vec2 TextLayout::Measure(std::string_view text, const TextStyle& style, float width)
{
    return BreakLines(MeasureCells(text, style.size), style, width).size;
}

void TextLayout::SetIcon(int number, SpritePtr sprite)
{
    // No layout needs arranging again, as an icon's advance depends on its size alone. A number
    // outside 0 to 9 throws.
    icons.at(number) = std::move(sprite);
}

SpritePtr TextLayout::Icon(int number)
{
    return icons.at(number);
}

const TextLayout::Result& TextLayout::Arranged() const
{
    if (m_Result)
        return *m_Result;

    const std::vector<Cell> cells = MeasureCells(m_Text, m_Style.size);
    float size = m_Style.size;
    float scale = 1;
    Paragraph paragraph = BreakLines(cells, m_Style, m_Box.x);
    // The last step may be less than 1, so the size never passes the minimum. At 14 of 28 the
    // scale is 0.5, and a box 280 wide is broken as one of 560.
    while (m_Style.minSize > 0 && size > m_Style.minSize && !Fits(paragraph, m_Box / scale)) {
        size = std::max(size - 1, m_Style.minSize);
        scale = size / m_Style.size;
        paragraph = BreakLines(cells, m_Style, m_Box.x / scale);
    }

    Result result;
    result.size = paragraph.size * scale;
    result.fittedSize = size;
    result.lineCount = int(paragraph.lines.size());
    result.characterCount = int(cells.size());
    result.overflows = !Fits(paragraph, m_Box / scale);

    // An unbounded side becomes the text's own, which leaves no spare room to share out, so the
    // text starts at 0.
    const Vec2 box{m_Box.x < kUnbounded ? m_Box.x : result.size.x, m_Box.y < kUnbounded ? m_Box.y : result.size.y};
    float lineBottom = box.y - (box.y - result.size.y) * LeadingShare(m_Style.verticalAlign);
    result.corner = {(box.x - result.size.x) * LeadingShare(m_Style.align), lineBottom - result.size.y};
    for (const Line& line : paragraph.lines) {
        const float em = line.size * scale;
        lineBottom -= em * kLineHeight * (&line == &paragraph.lines.front() ? 1 : m_Style.lineSpacing);
        Vec2 pen{(box.x - line.width * scale) * LeadingShare(m_Style.align),
                 lineBottom + em * (kLineHeight - kBaseline)};
        for (int i = line.first; i < line.end; ++i) {
            const Cell& cell = cells[i];
            pen.x += i > line.first ? cell.kerning * scale : 0;
            // Spaces get no glyph but still move the pen and use up an index.
            if (!IsBreakingSpace(cell.character))
                result.glyphs.push_back(
                    {cell.character, cell.icon, i, pen, cell.size * scale, cell.advance * scale, cell.color});
            pen.x += cell.advance * scale;
        }
    }
    return m_Result.emplace(std::move(result));
}

} // namespace engine

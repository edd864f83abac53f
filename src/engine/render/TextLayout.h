#pragma once

#include "engine/assets/Sprite.h"
#include "engine/core/Geometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

// Everything besides the words and the box that decides where the letters go.
struct TextStyle {
    float size = 28;
    // Text that does not fit shrinks, down to this size. 0 never shrinks.
    float minSize = 0;
    bool wrap = true;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    // A multiple of the normal distance between lines.
    float lineSpacing = 1;

    bool operator==(const TextStyle&) const = default;
};

// One letter or inline icon in its place.
struct PlacedGlyph {
    char32_t character = 0;
    // The number of the inline icon, or 0 for a letter.
    int icon = 0;
    // Counted over the text without its tags.
    int index = 0;
    // The pen on the baseline, from the box's bottom left.
    Vec2 position{};
    float size = 0;
    float advance = 0;
    // Set by a colour tag.
    std::optional<Color> color;
};

// UTF-8 text arranged in a box: wrapped, aligned and shrunk to fit. It knows <color=#rrggbb>, <size=N> and the inline
// icons [1] to [9]. It needs no window, and works only when asked for a result after something has changed.
class TextLayout {
public:
    // A box side of this length sets no limit; the text then starts at that axis's 0.
    static constexpr float kUnbounded = 1e9f;

    // Cheap when nothing differs from the last call.
    void Set(std::string_view text, const TextStyle& style, Vec2 box);

    // The room that the text takes, and the size that it has shrunk to.
    Vec2 Size() const;
    float FittedSize() const;
    int LineCount() const;
    // Without the tags; an icon is one character.
    int CharacterCount() const;
    const std::vector<PlacedGlyph>& Glyphs() const;

    // Faults that a player would see.
    bool Overflows() const;
    bool LacksGlyph() const;

    // The room that a text takes at its full size when wrapped to a width.
    static Vec2 Measure(std::string_view text, const TextStyle& style, float width = kUnbounded);

    // The picture that "[number]" stands for.
    static void SetIcon(int number, SpritePtr sprite);
    static SpritePtr Icon(int number);

private:
    friend class Painter;

    struct Result {
        std::vector<PlacedGlyph> glyphs;
        Vec2 corner{};
        Vec2 size{};
        float fittedSize = 0;
        int lineCount = 0;
        int characterCount = 0;
        bool overflows = false;
    };

    const Result& Arranged() const;

    std::string m_Text;
    TextStyle m_Style;
    Vec2 m_Box{};
    mutable std::optional<Result> m_Result;
    // Pixels to a local unit in the frame that last drew it and in the one before, which tells text at rest from text
    // that is growing or shrinking. A frame may draw it more than once.
    mutable float m_DrawnScale = 0;
    mutable float m_ScaleBefore = 0;
    mutable std::int64_t m_DrawnFrame = -1;
};

} // namespace engine

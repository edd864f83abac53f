#pragma once

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

#include <limits>

namespace engine {

// A label. It shrinks to fit its rectangle, and knows <color>, <size> and the inline icons.
class Text : public Graphic, public LayoutElement {
public:
    const std::string& GetText() const;
    void SetText(std::string text);

    // A template may give a label a key instead of words. It is looked up when the words are first needed.
    using Translator = std::string (*)(std::string_view key);
    static void SetTranslator(Translator translator);

    float FontSize() const { return m_FontSize; }
    void SetFontSize(float size);
    Color OutlineColor() const { return m_OutlineColor; }
    void SetOutlineColor(Color color) { m_OutlineColor = color; }

    // Shows only the first so many characters, each where it will stay. New words show in full again.
    static constexpr int kRevealAll = std::numeric_limits<int>::max();
    int Reveal() const { return m_Reveal; }
    void SetReveal(int characters) { m_Reveal = characters; }
    int CharacterCount() const { return Arranged().CharacterCount(); }

    // The room that the words would take at their full size: on one line, and wrapped to the present width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    const TextLayout& Arranged() const;

    void Draw(Painter& painter) override;
    void Describe(Fields& fields) override;

    // Which side of the object follows the words.
    enum class Fit { None, Width, Height };

private:
    void Arrange() override;
    TextStyle Style() const;
    Color ShownOutlineColor() const;

    mutable std::string m_Text;
    mutable std::string m_Key;
    float m_FontSize = 26;
    // Negative for a share of the font size.
    float m_MinFontSize = -1;
    float m_OutlineWidth = -1;
    Color m_OutlineColor{0, 0, 0, 0};
    Alignment m_Align;
    bool m_Wrap = false;
    float m_LineSpacing = 1;
    Fit m_Fit = Fit::None;
    float m_MaxWidth = TextLayout::kUnbounded;
    bool m_Fitted = false;
    int m_Reveal = kRevealAll;
    mutable TextLayout m_Layout;
};

} // namespace engine

/*
 * Holds a label's words and style, sizes its object to them if asked, and draws them. The words
 * may start as a key, which the first reading swaps for its translation, so code here goes through
 * GetText. The layout is brought up to date from words, style and size whenever it is needed.
 * Fitting happens once per change, guarded by a flag that new words or a new font size clear.
 */
#include "engine/ui/Text.h"

#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextCurve.h"

namespace engine {
namespace {

constexpr float kSmallestShare = 0.55f;
constexpr float kOutlineShare = 0.1f;

// Shared by all labels. It is null until SetTranslator is called.
Text::Translator translate = nullptr;

} // namespace

REGISTER_COMPONENT(Text);

static void ParseValue(std::string_view text, Text::Fit& fit)
{
    // The words must stand in the order of the Fit enumerators, as their index is cast to one.
    fit = static_cast<Text::Fit>(IndexOfWord("none, width, height", text));
}

void Text::Describe(Fields& fields)
{
    Graphic::Describe(fields);
    fields.Bind("text", m_Text);
    fields.Bind("key", m_Key);
    fields.Bind("fontSize", m_FontSize);
    fields.Bind("minFontSize", m_MinFontSize);
    fields.Bind("outline", m_OutlineColor);
    fields.Bind("outlineWidth", m_OutlineWidth);
    fields.Bind("align", m_Align);
    fields.Bind("wrap", m_Wrap);
    fields.Bind("lineSpacing", m_LineSpacing);
    fields.Bind("fit", m_Fit);
    fields.Bind("maxWidth", m_MaxWidth);
}

void Text::SetTranslator(Translator translator)
{
    translate = translator;
}

const std::string& Text::GetText() const
{
    // The exchange empties the key, so the lookup happens once and its result stays in m_Text.
    // Without a translator the key is kept for a later call.
    if (!m_Key.empty() && translate)
        m_Text = translate(std::exchange(m_Key, {}));
    return m_Text;
}

void Text::SetText(std::string text)
{
    // A pending key must go, or the next GetText would replace these words with its translation.
    m_Key.clear();
    m_Reveal = kRevealAll;
    if (text == m_Text)
        return;
    m_Text = std::move(text);
    m_Fitted = false;
}

void Text::SetFontSize(float size)
{
    m_FontSize = size;
    m_Fitted = false;
}

TextStyle Text::Style() const
{
    // Unset, the smallest size is 0.55 of the font size, 14.3 for 26. The horizontal fractions 0,
    // 0.5 and 1 become the enum values 0, 1 and 2; the vertical ones run the other way, so 1
    // becomes 0.
    return {.size = m_FontSize,
            .minSize = m_MinFontSize < 0 ? m_FontSize * kSmallestShare : m_MinFontSize,
            .wrap = m_Wrap,
            .align = static_cast<TextAlign>(m_Align.fraction.x * 2),
            .verticalAlign = static_cast<TextVerticalAlign>(2 - m_Align.fraction.y * 2),
            .lineSpacing = m_LineSpacing};
}

float Text::PreferredWidth() const
{
    return TextLayout::Measure(GetText(), Style()).x;
}

float Text::PreferredHeight() const
{
    // Wraps at the object's present width, which therefore has to be settled first.
    return TextLayout::Measure(GetText(), Style(), Object().Size().x).y;
}

const TextLayout& Text::Arranged() const
{
    m_Layout.Set(GetText(), Style(), Object().Size());
    return m_Layout;
}

void Text::Arrange()
{
    // With a fit set, the exchange marks the label as fitted in the same step, so later layout
    // passes leave its size alone.
    if (m_Fit == Fit::None || std::exchange(m_Fitted, true))
        return;
    Vec2 size = Object().Size();
    // Rounding up keeps the room from being a fraction narrower than the words. Past m_MaxWidth
    // the width stops growing.
    if (m_Fit == Fit::Width)
        size.x = std::min(std::ceil(PreferredWidth()), m_MaxWidth);
    else
        size.y = std::ceil(PreferredHeight());
    Object().SetSize(size);
}

Color Text::ShownOutlineColor() const
{
    const Ref<Selectable> control = Object().GetInParent<Selectable>();
    // The nearest control above may replace the colour, for example with grey while it is not
    // interactable.
    return control ? control->LabelOutline(m_OutlineColor) : m_OutlineColor;
}

void Text::Draw(Painter& painter)
{
    const Rect place = Object().LocalRect();
    // The rectangle is grown by the font size because outlines and curved letters can reach
    // outside it.
    if (GetText().empty() || Alpha() <= 0 || !painter.IsVisible(place.Grown(Vec2(m_FontSize))))
        return;

    TextPaint paint;
    paint.color = GetColor();
    paint.reveal = m_Reveal;
    if (m_OutlineColor.a > 0) {
        paint.outline = m_OutlineWidth < 0 ? m_FontSize * kOutlineShare : m_OutlineWidth;
        // The painter fades it with the letters.
        paint.outlineColor = ShownOutlineColor().WithAlpha(m_OutlineColor.a);
    }
    // The curve's rise is a share of the font size, so the bend grows with the letters.
    if (const Ref<TextCurve> curve = Get<TextCurve>(); curve && curve->IsEnabled())
        paint.offset = [&, curve](int, float across) { return Vec2(0, curve->Rise(across) * m_FontSize); };
    painter.DrawText(Arranged(), place.min, paint);
}

} // namespace engine

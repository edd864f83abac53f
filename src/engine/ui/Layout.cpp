/*
 * Reads alignment words into fractions, and arranges a subtree from its leaves up.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/ParseValue.h"

namespace engine {

void ParseValue(std::string_view text, Alignment& alignment)
{
    const size_t index =
        IndexOfWord("bottom-left, bottom, bottom-right, left, center, right, top-left, top, top-right", text);
    // The word "top" has index 7, so column 1 and row 2 give (0.5, 1).
    alignment.fraction = Vec2(index % 3, index / 3) / 2.0f;
}

void RefreshLayout(Target top)
{
    // Children go first, as a group measures their sizes.
    for (int i = 0; i < top->ChildCount(); ++i)
        if (top->Child(i).IsActive())
            RefreshLayout(top->Child(i));
    for (const auto& component : top->Components())
        if (auto* element = dynamic_cast<LayoutElement*>(component.get()); element && component->IsEnabled())
            element->Arrange();
}

} // namespace engine

#pragma once

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A ring of slices at the left of its rectangle, with a legend beside it in the graphic's colour.
class PieGraph : public Graphic {
public:
    struct Slice {
        double value = 0;
        std::string label;
    };

    void Clear() { m_Slices.clear(); }
    // A slice of no or negative value appears in the legend only.
    void AddSlice(double value, std::string label) { m_Slices.push_back({value, std::move(label)}); }
    const std::vector<Slice>& Slices() const { return m_Slices; }

    void Draw(Painter& painter) override;
    void Describe(Fields& fields) override;

private:
    void DrawRing(Painter& painter, const Rect& place) const;
    void DrawLegend(Painter& painter, const Rect& place);
    Color SliceColor(size_t index) const { return m_Colors[index % m_Colors.size()]; }

    std::vector<Slice> m_Slices;
    std::vector<TextLayout> m_Labels;
    std::vector<Color> m_Colors{kWhite};
    Color m_EmptyColor{0, 0, 0, 0.1f};
    float m_FontSize = 23;
    // The hole's share of the radius.
    float m_Hole = 0.45f;
};

} // namespace engine

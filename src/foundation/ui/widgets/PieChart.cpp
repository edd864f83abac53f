/*
 * Builds a pie from copies of a model image, one for each element. Init adds to the pieces already
 * there, so call Clear first to replace them.
 */
#include "foundation/ui/widgets/PieChart.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

namespace Pelcro {

REGISTER_COMPONENT(PieChart);

void PieChart::Describe(Fields& fields)
{
    BIND(fields, m_BaseImg, m_PieceColor);
}

void PieChart::Init(List<PieElement> elements)
{
    // Elements with equal indexes keep their given order, and the sorted place picks the colour.
    std::ranges::stable_sort(elements, [](const auto& a, const auto& b) { return PieElement::Compare(a, b) < 0; });
    for (int i = 0; i < elements.Count(); ++i) {
        Image& piece = Duplicate(m_BaseImg, Object());
        piece.SetColor(At(m_PieceColor, i));
        piece.SetFillAmount(elements[i].m_Value);
    }
}

} // namespace Pelcro

#pragma once

#include "engine/core/List.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class Image;
} // namespace engine

namespace Pelcro {

struct PieElement {
    int m_Index = 0;
    std::string m_Name;
    // The share of the turn that it fills.
    float m_Value = 0;

    static std::strong_ordering Compare(const PieElement& a, const PieElement& b) { return a.m_Index <=> b.m_Index; }
};

// A pie made of ring-filled images laid over each other. Its model image is no child of it.
class PieChart : public Component {
public:
    void Init(List<PieElement> elements);
    void Clear() { Object().DestroyChildren(); }

    void Describe(Fields& fields) override;

private:
    Ref<Image> m_BaseImg;
    std::vector<Color> m_PieceColor;
};

} // namespace Pelcro

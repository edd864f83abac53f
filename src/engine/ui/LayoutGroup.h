#pragma once

#include "engine/ui/Layout.h"

namespace engine {

// The room that a group leaves free inside its edges, written "left top right bottom" or as one number.
struct Padding {
    float left = 0, top = 0, right = 0, bottom = 0;
};

// Places its active children, which keep their own sizes. With `fit` it grows and shrinks to hold them.
class LayoutGroup : public Component, public LayoutElement {
public:
    const Padding& GetPadding() const { return m_Padding; }

    void Describe(Fields& fields) override;

protected:
    std::vector<SceneObject*> Members() const;
    // Makes room for a block of this size, if the group fits itself along that axis, and says where the block goes.
    Rect Reserve(Vec2 size, int growingAxis) const;
    void ArrangeInLine(int axis) const;

    Vec2 m_Spacing{0, 0};
    Alignment m_Align;

private:
    void OnEnable() override;
    Routine Settle();

    Padding m_Padding;
    bool m_Fit = false;
};

// From left to right.
class Row : public LayoutGroup {
    void Arrange() override { ArrangeInLine(0); }
};

// From top to bottom.
class Column : public LayoutGroup {
    void Arrange() override { ArrangeInLine(1); }
};

// In reading order, each in the middle of a cell.
class Grid : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

private:
    void Arrange() override;

    int m_Columns = 1;
    Vec2 m_Cell{100, 100};
};

// Keeps its object where it is, though its parent is a group.
class IgnoreLayout : public Component {};

} // namespace engine

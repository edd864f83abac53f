#pragma once

#include "engine/render/Drawable.h"

#include <deque>

namespace engine {

// A ribbon that tapers and fades along the way its object has just come. It notes that way only while it is drawn.
class TrailRenderer : public Drawable {
public:
    void Draw(Painter& painter) override;
    void Describe(Fields& fields) override;

private:
    struct Mark {
        Vec2 position;
        double time;
    };

    void OnDisable() override { m_Marks.clear(); }
    void Follow();

    float m_Seconds = 0.3f;
    float m_Width = 16;
    Color m_Color;
    bool m_Additive = false;
    // World positions, newest first.
    std::deque<Mark> m_Marks;
};

} // namespace engine

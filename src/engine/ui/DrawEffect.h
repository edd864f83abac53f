#pragma once

namespace engine {

// A component that changes how its object and all below it are drawn, and nothing else: touches, layout and tweens
// never see it.
class DrawEffect {
public:
    virtual float DrawnScale() const { return 1; }
    virtual float DrawnOpacity() const { return 1; }
    // On its way in, though it may not be seen yet.
    virtual bool IsAppearing() const { return false; }

protected:
    ~DrawEffect() = default;
};

} // namespace engine

#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace engine {

class Camera;
struct Touch;

// Lets the player move the camera on its object: one finger pans and leaves it gliding, a pinch or the wheel zooms. It
// keeps the view inside a boundary. A touch that starts over the UI is no gesture.
class TouchCamera : public Component {
public:
    // The area of the world that may be shown; an empty one sets no limit. Setting it moves the camera inside at once.
    const Rect& Boundary() const { return m_Boundary; }
    void SetBoundary(const Rect& boundary);
    // The nearest position at which the camera, zoomed as it is, shows nothing beyond the boundary.
    Vec2 Clamp(Vec2 position) const;

    // While the test holds, the camera neither pans, zooms nor glides.
    void LockWhile(std::function<bool()> isLocked) { m_IsLocked = std::move(isLocked); }
    bool IsLocked() const { return m_IsLocked && m_IsLocked(); }

    // Jumps as near to a point as the boundary allows, and stands still there.
    void LookAt(Vec2 point);

    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;

    void Pan(const Touch& touch);
    void Pinch(const Touch& first, const Touch& second);
    void Glide();
    void ZoomByWheel();
    void Stop();

    // Keeps the world's point under a point of the screen where it is.
    void ZoomAround(Vec2 screenPoint, float halfHeight);
    void MoveByPixels(Vec2 pixels);
    Camera& View() const;

    Rect m_Boundary;
    float m_MinHalfHeight = 4;
    float m_MaxHalfHeight = 10;
    std::function<bool()> m_IsLocked;

    bool m_IsPanning = false;
    // Of the world across the screen, in pixels a second.
    Vec2 m_Velocity{0, 0};
    // Notches of the wheel that have not taken effect yet.
    float m_PendingZoom = 0;
};

} // namespace engine

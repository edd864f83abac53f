#pragma once

#include "engine/core/Geometry.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
struct TemplateNode;

// A node of the scene tree: a name, a place, a rectangle and the components that give it behaviour.
//
// The rectangle matters in the UI. An object hangs from anchors, which are fractions of its parent's rectangle: when
// they coincide it has a size of its own, and when they differ it stretches between them. Its pivot is the point of its
// own rectangle that its position names. Objects of the world leave all that alone, and just have a position.
class SceneObject final : public Tracked {
public:
    ~SceneObject();

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    // The names from the top level down to here, for messages.
    std::string Path() const;

    // Activity. An object is active in the hierarchy when it and all its ancestors are active.
    bool IsActive() const { return m_Active; }
    bool IsActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);

    // Destruction happens at the frame's end; until then the object works as before.
    void Destroy();
    void DestroyChildren();
    // Destroys it too, but silences it at once: it is deactivated, and its and its descendants' subscriptions end.
    void Retire();
    bool IsDoomed() const { return m_Doomed; }
    // Moves the object to the top level, where loading another scene leaves it alone.
    void KeepAcrossScenes();

    // The tree. Later children are drawn over earlier ones. Reparenting keeps the local placement.
    Ref<SceneObject> Parent() const;
    void SetParent(Ref<SceneObject> parent);
    bool IsWithin(const SceneObject& ancestor) const;
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    SceneObject& Child(int index) const { return *m_Children.at(static_cast<size_t>(index)); }
    // A snapshot, safe to walk while the tree changes.
    std::vector<Ref<SceneObject>> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void MoveToFront() { SetSiblingIndex(m_Parent->ChildCount() - 1); }
    // Follows names down the tree, nearest first; levels may be skipped. "." is this object and ".." its parent.
    Ref<SceneObject> Find(std::string_view path);

    // Components. A search answers an absent handle when it finds none, and includes inactive objects.
    template <class T>
    T& Add()
    {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }
    Component& Attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

    template <class T>
    Ref<T> Get() const
    {
        for (const auto& component : m_Components)
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        return {};
    }
    template <class T>
    T& GetOrAdd()
    {
        const Ref<T> found = Get<T>();
        return found ? *found : Add<T>();
    }
    // These three look at this object too.
    template <class T>
    Ref<T> GetInParent() const
    {
        Ref<T> found = Get<T>();
        return found || !m_Parent ? found : m_Parent->GetInParent<T>();
    }
    template <class T>
    Ref<T> GetInChildren() const
    {
        Ref<T> found = Get<T>();
        for (auto child = m_Children.begin(); !found && child != m_Children.end(); ++child)
            found = (*child)->GetInChildren<T>();
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren() const
    {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }

    // Calls the action of this name (see Fields) on each component that has it; false if none has.
    bool Send(std::string_view action);

    // Placement within the parent. The position is measured from the anchors; a negative scale mirrors.
    Vec2 Position() const { return m_Position; }
    void SetPosition(Vec2 position) { Place(m_Position, position); }
    Vec2 Scale() const { return m_Scale; }
    void SetScale(Vec2 scale) { Place(m_Scale, scale); }
    void SetScale(float scale) { Place(m_Scale, {scale, scale}); }
    // Degrees, anticlockwise.
    float Angle() const { return m_Angle; }
    void SetAngle(float angle) { Place(m_Angle, angle); }
    // The position measured from the parent's pivot instead.
    Vec2 LocalPosition() const { return AnchorPoint() + m_Position; }
    void SetLocalPosition(Vec2 position) { Place(m_Position, position - AnchorPoint()); }
    Affine LocalTransform() const { return Affine::From(LocalPosition(), m_Angle, m_Scale); }

    // Placement in the world: units in the town, screen space under the screen canvas. Both are kept until the object
    // or an ancestor is placed anew, since a crowd asks for them many times a frame.
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 position);
    Affine WorldTransform() const;
    Rect WorldRect() const { return WorldTransform().Bounds(LocalRect()); }

    // The rectangle.
    Vec2 Size() const { return AnchorSpan() + m_SizeDelta; }
    void SetSize(Vec2 size) { Place(m_SizeDelta, size - AnchorSpan()); }
    Rect LocalRect() const;
    Vec2 Pivot() const { return m_Pivot; }
    void SetPivot(Vec2 pivot) { Place(m_Pivot, pivot); }
    const Rect& Anchors() const { return m_Anchors; }
    void SetAnchors(const Rect& anchors) { Place(m_Anchors, anchors); }
    void SetAnchor(Vec2 anchor) { Place(m_Anchors, {anchor, anchor}); }
    // Fills the parent, less the margins.
    void Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);

    // Bags that are cleared when the object is destroyed, and whenever it stops being active in the hierarchy.
    Subscriptions& WhileAlive() { return m_WhileAlive; }
    Subscriptions& WhileActive() { return m_WhileActive; }

private:
    friend class Instantiation;
    friend class Scenes;
    friend class World;

    explicit SceneObject(std::string name);
    static std::unique_ptr<SceneObject> MakeRoot();
    SceneObject& AddInactiveChild(std::string name);
    std::unique_ptr<SceneObject> Detach();
    void DestroyNow();
    void EndSubscriptions();

    void RefreshActivity();
    void SpreadActivity(std::vector<Ref<Component>>& affected);

    Vec2 AnchorPoint() const;
    Vec2 AnchorSpan() const;

    // Every change of placement takes the next tick of one clock, so that a kept result is good for as long as no
    // object from here to the top has ticked since it was worked out.
    template <class T>
    void Place(T& member, const T& value)
    {
        member = value;
        Moved();
    }
    void Moved() { m_PlacedAt = ++s_PlacementClock; }
    bool IsPlacedSince(uint64_t tick) const;

    static inline uint64_t s_PlacementClock = 0;

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const
    {
        for (const auto& component : m_Components)
            if (T* match = dynamic_cast<T*>(component.get()))
                found.emplace_back(match);
        for (const auto& child : m_Children)
            child->Collect(found);
    }

    std::string m_Name;
    SceneObject* m_Parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;

    Vec2 m_Position{0, 0};
    Vec2 m_Scale{1, 1};
    float m_Angle = 0;
    Rect m_Anchors{{0.5f, 0.5f}, {0.5f, 0.5f}};
    Vec2 m_Pivot{0.5f, 0.5f};
    Vec2 m_SizeDelta{0, 0};
    uint64_t m_PlacedAt = ++s_PlacementClock;
    // Ticks of 0 keep nothing.
    mutable uint64_t m_WorldPositionAt = 0;
    mutable uint64_t m_WorldTransformAt = 0;
    mutable Vec2 m_WorldPosition{0, 0};
    mutable Affine m_WorldTransform;

    bool m_Active = false;
    bool m_ActiveInHierarchy = false;
    bool m_Doomed = false;
    bool m_Dying = false;
    bool m_KeptAcrossScenes = false;
    Subscriptions m_WhileAlive;
    Subscriptions m_WhileActive;

    // Where a template made this object: what to make a copy from, and the top of that instance.
    std::shared_ptr<const TemplateNode> m_Source;
    Ref<SceneObject> m_TemplateRoot;
};

} // namespace engine

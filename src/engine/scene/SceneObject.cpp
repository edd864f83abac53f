/*
 * Implements the scene tree, in which each parent owns its children and components, below a root
 * that Parent() and Path() hide. Changes of activity first spread through the flags of a subtree
 * and then reconcile the affected components. Destruction is queued, and later deactivates the
 * object, notifies its components and detaches it from its parent. World placement is worked out
 * on demand and kept until the object or an ancestor takes a newer tick of the shared placement
 * clock.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

#include <stdexcept>

namespace engine {

SceneObject::SceneObject(std::string name) : m_Name(std::move(name)) {}

SceneObject::~SceneObject()
{
    // ~Tracked would expire the handles only after the children and components were gone; doing it
    // here makes them absent before that.
    Expire();
}

std::unique_ptr<SceneObject> SceneObject::MakeRoot()
{
    std::unique_ptr<SceneObject> root(new SceneObject(""));
    // Set directly, because SpreadActivity reads the parent's flag and the root has no parent.
    root->m_Active = root->m_ActiveInHierarchy = true;
    return root;
}

std::string SceneObject::Path() const
{
    return Parent() ? m_Parent->Path() + "/" + m_Name : m_Name;
}

void SceneObject::SetActive(bool active)
{
    if (std::exchange(m_Active, active) != active)
        RefreshActivity();
}

// All flags change before any hook runs, so that a hook sees the finished state and may change it again.
void SceneObject::RefreshActivity()
{
    // Held as handles, since a hook may destroy a component that comes later in the list.
    std::vector<Ref<Component>> affected;
    SpreadActivity(affected);
    for (const Ref<Component>& component : affected)
        if (component)
            component->Reconcile();
}

// Children come first: a panel's creation hook finds its widgets ready.
void SceneObject::SpreadActivity(std::vector<Ref<Component>>& affected)
{
    const bool active = m_Active && !m_Dying && m_Parent->m_ActiveInHierarchy;
    // If this object's state stays the same, nothing below it can change either, so the whole
    // subtree is skipped.
    if (std::exchange(m_ActiveInHierarchy, active) == active)
        return;
    if (!active)
        m_WhileActive.Clear();
    for (const auto& child : m_Children)
        child->SpreadActivity(affected);
    for (const auto& component : m_Components)
        affected.emplace_back(*component);
}

void SceneObject::Destroy()
{
    // The flag lets an object be queued only once, however often it is destroyed.
    if (!std::exchange(m_Doomed, true))
        World::DestroyAtFrameEnd(*this);
}

void SceneObject::DestroyChildren()
{
    for (const auto& child : m_Children)
        child->Destroy();
}

void SceneObject::Retire()
{
    SetActive(false);
    EndSubscriptions();
    Destroy();
}

void SceneObject::EndSubscriptions()
{
    // Only these bags need clearing here; deactivation clears the WhileActive ones.
    m_WhileAlive.Clear();
    for (const auto& child : m_Children)
        child->EndSubscriptions();
}

void SceneObject::DestroyNow()
{
    // Keeps the object inactive whatever m_Active says, so a hook that calls SetActive(true)
    // cannot revive it.
    m_Dying = true;
    RefreshActivity();
    for (const Ref<Component>& component : GetAllInChildren<Component>())
        if (component)
            component->NotifyDestroy();
    // The returned owner is dropped at once, which deletes this object; nothing may touch a member
    // afterwards.
    Detach();
}

void SceneObject::KeepAcrossScenes()
{
    m_KeptAcrossScenes = true;
    SetParent({});
}

Ref<SceneObject> SceneObject::Parent() const
{
    // A top-level object's parent is the root, which has no parent itself, and is reported as
    // absent.
    return m_Parent && m_Parent->m_Parent ? m_Parent : nullptr;
}

void SceneObject::SetParent(Ref<SceneObject> parent)
{
    SceneObject& newParent = parent ? *parent : World::Root();
    if (&newParent == m_Parent)
        return;
    // Without this test the subtree would come to own itself and be cut off from the root.
    if (newParent.IsWithin(*this))
        throw std::logic_error(Path() + " cannot become its own descendant");
    // Detach finds the object through the old m_Parent, so the pointer changes only afterwards.
    newParent.m_Children.push_back(Detach());
    m_Parent = &newParent;
    Moved();
    RefreshActivity();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const
{
    return this == &ancestor || (m_Parent && m_Parent->IsWithin(ancestor));
}

SceneObject& SceneObject::AddInactiveChild(std::string name)
{
    // Starts inactive by its default flags, so no hook runs until someone activates it.
    SceneObject& child = *m_Children.emplace_back(new SceneObject(std::move(name)));
    child.m_Parent = this;
    return child;
}

// Hands ownership to the caller but leaves m_Parent as it was, which SetSiblingIndex relies on.
std::unique_ptr<SceneObject> SceneObject::Detach()
{
    const auto place = m_Parent->m_Children.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    m_Parent->m_Children.erase(place);
    return self;
}

std::vector<Ref<SceneObject>> SceneObject::Children() const
{
    std::vector<Ref<SceneObject>> children;
    children.reserve(m_Children.size());
    for (const auto& child : m_Children)
        children.emplace_back(*child);
    return children;
}

int SceneObject::SiblingIndex() const
{
    const auto& siblings = m_Parent->m_Children;
    const auto place = std::find_if(siblings.begin(), siblings.end(), [this](auto& s) { return s.get() == this; });
    return static_cast<int>(place - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index)
{
    std::unique_ptr<SceneObject> self = Detach();
    auto& siblings = m_Parent->m_Children;
    // The count is taken without this object: among three siblings two remain, so index 2 puts it
    // last and larger ones are clamped to that.
    siblings.insert(siblings.begin() + std::clamp(index, 0, m_Parent->ChildCount()), std::move(self));
}

Ref<SceneObject> SceneObject::Find(std::string_view path)
{
    if (path.empty())
        return this;
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    if (name == ".")
        return Find(rest);
    if (name == "..")
        return Parent() ? m_Parent->Find(rest) : nullptr;

    // Searches breadth first. For "a/b", each descendant named "a" is tried in turn until one has
    // a "b" somewhere below it, so a nearer "a" without one does not end the search.
    std::vector<SceneObject*> queue{this};
    for (size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->m_Children) {
            if (child->m_Name == name)
                if (Ref<SceneObject> found = child->Find(rest))
                    return found;
            queue.push_back(child.get());
        }
    }
    return {};
}

Component& SceneObject::Attach(std::unique_ptr<Component> component)
{
    Component& attached = *m_Components.emplace_back(std::move(component));
    // The owner is set before Reconcile, so the component already knows its object there.
    attached.m_Object = this;
    attached.Reconcile();
    return attached;
}

bool SceneObject::Send(std::string_view action)
{
    bool heard = false;
    // Walked by index with the size read anew, because an action may attach components; those are
    // then asked too.
    for (size_t i = 0; i < m_Components.size(); ++i) {
        Component& component = *m_Components[i];
        if (const Action found = Fields::FindAction(component, action)) {
            heard = true;
            component.RunHook(found);
        }
    }
    return heard;
}

Vec2 SceneObject::AnchorPoint() const
{
    return m_Parent ? m_Parent->LocalRect().At(m_Anchors.At(m_Pivot)) : Vec2(0);
}

Vec2 SceneObject::AnchorSpan() const
{
    // Coinciding anchors span nothing and need no parent, which lets the root answer Size().
    return m_Anchors.min == m_Anchors.max ? Vec2(0) : m_Parent->Size() * m_Anchors.Size();
}

Rect SceneObject::LocalRect() const
{
    const Vec2 size = Size();
    // The pivot is the origin: a width of 100 with pivot 0.25 runs from -25 to 75.
    return {-size * m_Pivot, size * (1.0f - m_Pivot)};
}

void SceneObject::Stretch(float left, float top, float right, float bottom)
{
    m_Anchors = {{0, 0}, {1, 1}};
    // In a parent 100 wide, margins of 10 left and 20 right give a delta of -30 and so a width of
    // 70. With pivot 0.5 the position is 10 - 15 = -5 from the parent's centre, which puts the
    // edges at 10 and 80.
    m_SizeDelta = {-left - right, -top - bottom};
    m_Position = Vec2(left, bottom) + m_SizeDelta * m_Pivot;
    Moved();
}

bool SceneObject::IsPlacedSince(uint64_t tick) const
{
    // Ancestors count because moving one moves everything below: a result kept at tick 7 is stale
    // once any object on the way up has tick 8.
    for (const SceneObject* object = this; object; object = object->m_Parent)
        if (object->m_PlacedAt > tick)
            return true;
    return false;
}

Affine SceneObject::WorldTransform() const
{
    if (m_WorldTransformAt == 0 || IsPlacedSince(m_WorldTransformAt)) {
        // The root's own placement is left out; the loop in WorldPosition stops below the root for
        // the same result.
        m_WorldTransform = m_Parent ? m_Parent->WorldTransform() * LocalTransform() : Affine{};
        m_WorldTransformAt = s_PlacementClock;
    }
    return m_WorldTransform;
}

// Point by point up the tree, not through WorldTransform, whose products round otherwise.
Vec2 SceneObject::WorldPosition() const
{
    if (m_WorldPositionAt == 0 || IsPlacedSince(m_WorldPositionAt)) {
        Vec2 position = LocalPosition();
        for (const SceneObject* above = m_Parent; above && above->m_Parent; above = above->m_Parent)
            position = above->LocalTransform() * position;
        m_WorldPosition = position;
        m_WorldPositionAt = s_PlacementClock;
    }
    return m_WorldPosition;
}

void SceneObject::SetWorldPosition(Vec2 position)
{
    // Goes back through the parent's transform into its space; SetLocalPosition then takes off the
    // anchor point.
    SetLocalPosition(m_Parent->WorldTransform().Inverse() * position);
}

} // namespace engine

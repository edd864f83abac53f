/*
 * Builds live objects from a template tree. Make adds an inactive top object, Build creates the
 * objects below it with their components, and BindFields then walks the finished tree to fill the
 * fields. The tree hangs from an inactive top throughout, so Reconcile runs no hooks before the
 * fields are set; Instantiate and Duplicate set the top's activity last. An object's m_Source
 * links it to its node, for BindFields and for later copies. An error on the way detaches the top
 * object and goes on to the caller.
 */
#include "engine/scene/Fields.h"

#include <fmt/format.h>

namespace engine {
namespace {

// BindFields marks these as claimed from the start. An attribute that is read for the object
// itself but left out here would fail the load as an unknown field.
constexpr std::string_view kObjectAttributes[] = {"name", "with",   "active",  "pos",   "scale", "angle",
                                                  "size", "anchor", "anchors", "pivot", "box",   "stretch"};

// A point of a rectangle, by name or as two fractions.
struct Spot {
    Vec2 fraction{0.5f, 0.5f};
};

void ParseValue(std::string_view text, Spot& spot)
{
    // Digits, signs and points come before 'a', so such text is read as two fractions.
    if (text.empty() || text.front() < 'a')
        return engine::ParseValue(text, spot.fraction);
    const int index = static_cast<int>(
        IndexOfWord("bottom-left, bottom, bottom-right, left, center, right, top-left, top, top-right", text));
    // The words form a grid of three columns, counted from the bottom row: "top-left" is 6, so (0,
    // 2) / 2 gives (0, 1).
    spot.fraction = Vec2(index % 3, index / 3) / 2.0f;
}

void Place(SceneObject& object, const TemplateNode& node)
{
    // An object that hangs from a corner is by default measured from its own same corner.
    const Spot anchor = node.Get("anchor", Spot{});
    object.SetPivot(node.Get("pivot", anchor).fraction);
    object.SetAnchor(anchor.fraction);
    object.SetSize(node.Get("size", Vec2(0)));
    // The default is what SetAnchor has just set, so this must come after it.
    object.SetAnchors(node.Get("anchors", object.Anchors()));

    if (node.Find("box")) {
        const Rect box = node.Get<Rect>("box");
        // Here max holds a size, not a corner, and y counts down from the parent's top. With min
        // (10, 20), size (100, 50) and pivot (0.5, 0.5), the lower left corner is (10, -70) and
        // the position (60, -45).
        const Vec2 size = box.max;
        object.SetAnchor({0, 1});
        object.SetSize(size);
        object.SetPosition(Vec2(box.min.x, -box.min.y - size.y) + size * object.Pivot());
    } else if (node.Find("stretch")) {
        auto margins = node.Get<std::vector<float>>("stretch");
        if (margins.size() != 1 && margins.size() != 4)
            node.Fail("needs one or four margins to stretch");
        // A single margin serves for all four sides.
        margins.resize(4, float(margins.front()));
        object.Stretch(margins[0], margins[1], margins[2], margins[3]);
    }
    // Added rather than set, so that it shifts what a box or stretch has placed.
    object.SetPosition(object.Position() + node.Get("pos", Vec2(0)));
    object.SetScale(node.Get("scale", Vec2(1)));
    object.SetAngle(node.Get("angle", 0.0f));
}

void AddComponent(SceneObject& object, const TemplateNode& node, std::string_view type)
{
    std::unique_ptr<Component> component = ComponentTypes::Create(type);
    if (!component)
        node.Fail(fmt::format("names the unknown component {}", type));
    object.Attach(std::move(component));
}

} // namespace

// The making of one instance: all objects first, so that any field can find any of them, then the fields.
class Instantiation {
public:
    static SceneObject& Make(const std::shared_ptr<const TemplateNode>& source, Ref<SceneObject> parent,
                             Ref<SceneObject> templateRoot = {})
    {
        SceneObject& top = (parent ? *parent : World::Root()).AddInactiveChild({});
        try {
            Build(top, source, templateRoot ? templateRoot : top);
            BindFields(top);
        } catch (...) {
            // Keeps a half-made tree from staying under the parent.
            top.Detach();
            throw;
        }
        return top;
    }

    static SceneObject& Copy(const SceneObject& model, Ref<SceneObject> parent)
    {
        // A copy is built afresh from the template node, so later changes to the model are not
        // carried over. The copy of a mere part keeps the model's root, and its paths with a
        // leading slash still start there.
        if (!model.m_Source)
            throw std::logic_error(model.Path() + " did not come from a template");
        // The copy of a whole instance is an instance of its own.
        return Make(model.m_Source, parent, model.m_TemplateRoot.Get() == &model ? nullptr : model.m_TemplateRoot);
    }

private:
    static void Build(SceneObject& object, const std::shared_ptr<const TemplateNode>& source, Ref<SceneObject> root)
    {
        const TemplateNode& node = *source;
        object.m_Source = source;
        object.m_TemplateRoot = root;
        object.SetName(node.Get("name", node.tag));
        Place(object, node);

        // The tag's own component comes before those in "with", and this order decides which of
        // them claims a shared attribute name.
        if (node.tag != "Object")
            AddComponent(object, node, node.tag);
        if (const std::string* more = node.Find("with"))
            for (const std::string_view type : SplitWords(*more))
                AddComponent(object, node, type);

        for (const TemplateNode& childNode : node.children) {
            if (childNode.IsData())
                continue;
            SceneObject& child = object.AddInactiveChild({});
            child.m_Active = childNode.Get("active", true);
            // The pointer shares ownership of the whole tree while pointing at the child, so an
            // object's m_Source keeps its template alive.
            Build(child, {source, &childNode}, root);
        }
    }

    static void BindFields(SceneObject& object)
    {
        // Children come first, so a component is described when the fields of its descendants are
        // already set.
        for (const auto& child : object.m_Children)
            BindFields(*child);

        const TemplateNode& node = *object.m_Source;
        // One for all components of the object, so that claims carry over from one to the next.
        Fields fields;
        fields.m_Node = &node;
        fields.m_Object = &object;
        fields.m_TemplateRoot = object.m_TemplateRoot;
        for (const auto& attribute : node.attributes)
            fields.m_ClaimedAttributes.push_back(std::ranges::count(kObjectAttributes, attribute.name) > 0);
        for (const TemplateNode& child : node.children)
            fields.m_ClaimedData.push_back(!child.IsData());

        for (const auto& owned : object.m_Components) {
            Component& component = *owned;
            fields.m_ComponentName = ComponentTypes::NameOf(typeid(component));
            bool enabled = true;
            // A bare "enabled" goes to the first component; one further on needs its name and a
            // dot in front.
            fields.Bind("enabled", enabled);
            component.SetEnabled(enabled);
            component.Describe(fields);
        }

        // A misspelt attribute or an unread data element ends the load here. Child elements that
        // are objects were marked as claimed above.
        for (size_t i = 0; i < node.attributes.size(); ++i)
            if (!fields.m_ClaimedAttributes[i])
                node.Fail("has no field " + node.attributes[i].name);
        for (size_t i = 0; i < node.children.size(); ++i)
            if (!fields.m_ClaimedData[i])
                node.children[i].Fail("is read by no component of its object");
    }
};

SceneObject& Instantiate(const Template& source, Ref<SceneObject> parent, Activation activation)
{
    // The template's own switch counts only for AsAuthored; otherwise the instance stays inactive.
    const bool active = activation == Activation::AsAuthored && source.Root()->Get("active", true);
    SceneObject& instance = Instantiation::Make(source.Root(), parent);
    instance.SetActive(active);
    return instance;
}

SceneObject& Instantiate(const TemplatePtr& source, Ref<SceneObject> parent, Activation activation)
{
    if (!source)
        throw std::logic_error("cannot instantiate an absent template");
    return Instantiate(*source, parent, activation);
}

SceneObject& Duplicate(Target model, Ref<SceneObject> parent)
{
    SceneObject& copy = Instantiation::Copy(*model, parent);
    // The copy is switched on even if the model is inactive or its template says so.
    copy.SetActive(true);
    return copy;
}

} // namespace engine

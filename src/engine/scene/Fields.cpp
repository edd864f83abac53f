/*
 * Matches the fields that a component describes to the attributes, data elements and objects of
 * its template node, and keeps the registry of component classes. One Describe serves two
 * purposes: with m_Node set it fills fields, and with m_WantedAction set it only picks out an
 * action. While loading, Claim and Data mark what has been used in two lists that run parallel to
 * the node's attributes and children. When an action is sought those lists are empty, so the loops
 * do not touch the null m_Node.
 */
#include "engine/scene/Fields.h"

#include <map>
#include <typeindex>
#include <unordered_map>

#include <fmt/format.h>

namespace engine {
namespace {

struct Registry {
    // The names are views, so their text must outlive the registry; REGISTER_COMPONENT passes
    // literals.
    std::map<std::string_view, ComponentTypes::Factory> factories;
    std::unordered_map<std::type_index, std::string_view> names;
};

Registry& TheRegistry()
{
    // Made on first use, because Register is called from static initialisers of other source
    // files, whose order is not fixed.
    static Registry registry;
    return registry;
}

// Whether an attribute is written "field" or "Component.field".
bool Addresses(std::string_view attribute, std::string_view component, std::string_view field)
{
    if (!attribute.ends_with(field))
        return false;
    // For the field "m_Seconds", "AdWarning.m_Seconds" leaves "AdWarning.", which must be the
    // component and a dot, while "xm_Seconds" leaves "x" and is refused.
    attribute.remove_suffix(field.size());
    return attribute.empty() || (attribute.back() == '.' && attribute.substr(0, attribute.size() - 1) == component);
}

} // namespace

void Fields::BindAction(std::string_view name, Action action)
{
    if (name == m_WantedAction)
        m_FoundAction = std::move(action);
}

Action Fields::FindAction(Component& component, std::string_view name)
{
    Fields fields;
    fields.m_WantedAction = name;
    component.Describe(fields);
    return fields.m_FoundAction;
}

std::vector<const TemplateNode*> Fields::Data(std::string_view tag)
{
    std::vector<const TemplateNode*> found;
    for (size_t i = 0; i < m_ClaimedData.size(); ++i) {
        if (m_Node->children[i].tag == tag) {
            m_ClaimedData[i] = true;
            found.push_back(&m_Node->children[i]);
        }
    }
    return found;
}

std::string_view Fields::TakeName(std::string_view& names)
{
    // The names are the text of the macro's arguments: "m_Text, bg" gives "m_Text" and leaves ",
    // bg" for the next call. There must be a name left.
    names.remove_prefix(names.find_first_not_of(", "));
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(name.size());
    return name;
}

// An attribute goes to the first of the object's components that asks for it.
const std::string* Fields::Claim(std::string_view name)
{
    for (size_t i = 0; i < m_ClaimedAttributes.size(); ++i) {
        if (!m_ClaimedAttributes[i] && Addresses(m_Node->attributes[i].name, m_ComponentName, name)) {
            m_ClaimedAttributes[i] = true;
            return &m_Node->attributes[i].value;
        }
    }
    return nullptr;
}

Ref<SceneObject> Fields::Follow(std::string_view name, std::string_view path) const
{
    const Ref<SceneObject> found = path.starts_with('/') ? m_TemplateRoot->Find(path.substr(1)) : m_Object->Find(path);
    if (!found)
        Fail(fmt::format("finds no object \"{}\" for {}.{}", path, m_ComponentName, name));
    return found;
}

Ref<SceneObject> Fields::Locate(std::string_view name, bool required)
{
    if (!IsLoading())
        return {};
    // An empty path means nothing on purpose, even for a required field. A path that finds no
    // object fails the load, even for an optional one.
    if (const std::string* path = Claim(name))
        return path->empty() ? nullptr : Follow(name, *path);
    return required ? Follow(name, name) : m_Object->Find(name);
}

std::vector<Ref<SceneObject>> Fields::LocateAll(std::string_view name, bool required, bool& listed)
{
    std::vector<Ref<SceneObject>> objects;
    if (const std::string* paths = Claim(name)) {
        // Tells the caller to fail on a listed object of the wrong type; unfit children of a group
        // are merely skipped.
        listed = true;
        for (const std::string_view path : SplitWords(*paths))
            objects.push_back(Follow(name, path));
    } else if (const Ref<SceneObject> group = Locate(name, required)) {
        objects = group->Children();
    }
    return objects;
}

void Fields::FailLacking(std::string_view name, const SceneObject& object, const std::type_info& type) const
{
    const std::string_view known = ComponentTypes::NameOf(type);
    Fail(fmt::format("needs a {} on \"{}\" for {}.{}", known.empty() ? type.name() : known, object.Name(),
                     m_ComponentName, name));
}

bool ComponentTypes::Register(std::string_view name, const std::type_info& type, Factory factory)
{
    // With REGISTER_COMPONENT this throws during static initialisation, which ends the program.
    if (!TheRegistry().factories.emplace(name, factory).second)
        throw std::logic_error(fmt::format("two components are named {}", name));
    TheRegistry().names.emplace(type, name);
    return true;
}

std::unique_ptr<Component> ComponentTypes::Create(std::string_view name)
{
    const auto found = TheRegistry().factories.find(name);
    return found == TheRegistry().factories.end() ? nullptr : found->second();
}

std::string_view ComponentTypes::NameOf(const std::type_info& type)
{
    const auto found = TheRegistry().names.find(type);
    return found == TheRegistry().names.end() ? std::string_view() : found->second;
}

} // namespace engine

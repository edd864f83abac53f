#pragma once

#include "engine/core/List.h"
#include "engine/scene/Template.h"

#include <typeinfo>

namespace engine {

// What a component shows to templates: the fields that they set, and the actions that clip events and buttons call.
//
//     REGISTER_COMPONENT(AdWarning);
//
//     void AdWarning::Describe(Fields& fields)
//     {
//         BIND(fields, m_Text, bg, m_Seconds);
//         BIND_ACTION(fields, Hide);
//     }
//
// A plain value is read from the attribute of its name, and keeps its default without one.
// A Ref binds to the nearest descendant of its name, or to the path in the attribute of its name: "." is the object
// itself, "/A/B" starts at the top of the template, "" is nothing. A Ref that finds nothing fails the load.
// A list of Refs binds to the paths in its attribute, or else to the fitting children of the descendant of its name.
class Fields {
public:
    template <class T>
    void Bind(std::string_view name, T& value)
    {
        if (const std::string* text = Claim(name))
            m_Node->Read(name, *text, value);
    }

    template <class T>
    void Bind(std::string_view name, Ref<T>& field, bool required = true)
    {
        if (const Ref<SceneObject> object = Locate(name, required))
            field = Require<T>(name, *object);
    }

    template <class T>
    void Bind(std::string_view name, List<Ref<T>>& field, bool required = true)
    {
        Bind(name, static_cast<std::vector<Ref<T>>&>(field), required);
    }

    template <class T>
    void Bind(std::string_view name, std::vector<Ref<T>>& field, bool required = true)
    {
        bool listed = false;
        for (const Ref<SceneObject>& object : LocateAll(name, required, listed))
            if (const Ref<T> item = listed ? Require<T>(name, *object) : As<T>(*object))
                field.push_back(item);
    }

    void BindAction(std::string_view name, Action action);

    // The data elements of this tag directly inside the object's element.
    std::vector<const TemplateNode*> Data(std::string_view tag);
    // False when the component is only being asked for an action.
    bool IsLoading() const { return m_Node != nullptr; }
    [[noreturn]] void Fail(std::string_view problem) const { m_Node->Fail(problem); }

    // For the macros below.
    template <class... Members>
    void BindAll(std::string_view names, Members&... members)
    {
        if (IsLoading())
            (Bind(TakeName(names), members), ...);
    }
    template <class... Members>
    void BindAllOptional(std::string_view names, Members&... members)
    {
        if (IsLoading())
            (Bind(TakeName(names), members, false), ...);
    }

    // The component's action of that name, or an empty one.
    static Action FindAction(Component& component, std::string_view name);

private:
    friend class Instantiation;
    Fields() = default;

    static std::string_view TakeName(std::string_view& names);
    const std::string* Claim(std::string_view name);
    Ref<SceneObject> Follow(std::string_view name, std::string_view path) const;
    Ref<SceneObject> Locate(std::string_view name, bool required);
    std::vector<Ref<SceneObject>> LocateAll(std::string_view name, bool required, bool& listed);
    [[noreturn]] void FailLacking(std::string_view name, const SceneObject& object, const std::type_info& type) const;

    template <class T>
    static Ref<T> As(SceneObject& object)
    {
        if constexpr (std::is_same_v<T, SceneObject>)
            return object;
        else
            return object.Get<T>();
    }

    template <class T>
    Ref<T> Require(std::string_view name, SceneObject& object) const
    {
        const Ref<T> found = As<T>(object);
        if (!found)
            FailLacking(name, object, typeid(T));
        return found;
    }

    // While loading.
    const TemplateNode* m_Node = nullptr;
    SceneObject* m_Object = nullptr;
    Ref<SceneObject> m_TemplateRoot;
    std::string_view m_ComponentName;
    std::vector<bool> m_ClaimedAttributes;
    std::vector<bool> m_ClaimedData;

    // While looking for an action.
    std::string_view m_WantedAction;
    Action m_FoundAction;
};

// The component classes that templates can name.
class ComponentTypes {
public:
    using Factory = std::unique_ptr<Component> (*)();

    static bool Register(std::string_view name, const std::type_info& type, Factory factory);
    // Null for an unknown name.
    static std::unique_ptr<Component> Create(std::string_view name);
    // The name that a class is registered under; empty if it is not.
    static std::string_view NameOf(const std::type_info& type);
};

} // namespace engine

// In the class's .cpp file, inside its namespace.
#define REGISTER_COMPONENT(Class)                                                                                      \
    [[maybe_unused]] static const bool kRegistered##Class = ::engine::ComponentTypes::Register(                        \
        #Class, typeid(Class), []() -> std::unique_ptr<::engine::Component> { return std::make_unique<Class>(); })

#define BIND(fields, ...) (fields).BindAll(#__VA_ARGS__, __VA_ARGS__)
// For Refs that a template may leave out.
#define BIND_OPTIONAL(fields, ...) (fields).BindAllOptional(#__VA_ARGS__, __VA_ARGS__)
#define BIND_ACTION(fields, Operation) (fields).BindAction(#Operation, [this] { Operation(); })

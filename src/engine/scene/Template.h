#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ParseValue.h"

#include <stdexcept>

namespace engine {

// A fault in a template; the message names the file and the line.
class TemplateError : public std::runtime_error {
    using runtime_error::runtime_error;
};

// One element of a template or of any other XML asset.
struct TemplateNode {
    struct Attribute {
        std::string name, value;
    };

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<TemplateNode> children;
    std::shared_ptr<const std::string> file;
    int line = 0;

    // Elements with a lower-case tag make no object: they are data for the components of the one around them.
    bool IsData() const { return tag.front() >= 'a' && tag.front() <= 'z'; }
    const std::string* Find(std::string_view attribute) const;
    [[noreturn]] void Fail(std::string_view problem) const;

    // An attribute's value. The first form fails when there is none; both fail on a malformed one.
    template <class T>
    T Get(std::string_view attribute) const
    {
        if (!Find(attribute))
            Fail("lacks the attribute " + std::string(attribute));
        return Get(attribute, T{});
    }
    template <class T>
    T Get(std::string_view attribute, T fallback) const
    {
        if (const std::string* text = Find(attribute))
            Read(attribute, *text, fallback);
        return fallback;
    }

    template <class T>
    void Read(std::string_view attribute, std::string_view text, T& value) const
    {
        try {
            ParseValue(text, value);
        } catch (const std::exception& error) {
            Fail(std::string(attribute) + ": " + error.what());
        }
    }
};

// A tree of objects with their components, read from XML once and instantiated any number of times.
// docs/templates.md describes the markup.
class Template {
public:
    Template(std::string_view xml, std::string name);

    const std::string& Name() const { return *m_Root->file; }
    const std::shared_ptr<const TemplateNode>& Root() const { return m_Root; }

private:
    std::shared_ptr<const TemplateNode> m_Root;
};

using TemplatePtr = std::shared_ptr<const Template>;

// Whether a new instance is activated as its template says, or left inactive for its maker to prepare.
enum class Activation { AsAuthored, Held };

// Makes the objects, binds their fields, then runs the creation hooks. A faulty template throws and leaves nothing.
SceneObject& Instantiate(const Template& source, Ref<SceneObject> parent = {},
                         Activation activation = Activation::AsAuthored);
SceneObject& Instantiate(const TemplatePtr& source, Ref<SceneObject> parent = {},
                         Activation activation = Activation::AsAuthored);

// Makes another of an object that came from a template, such as the hidden model of a list's rows. The copy is as the
// template describes it, whatever has happened to the model since, and it is active.
SceneObject& Duplicate(Target model, Ref<SceneObject> parent);

template <std::derived_from<Component> T>
T& Duplicate(const Ref<T>& model, Ref<SceneObject> parent)
{
    return *Duplicate(Target(model), parent).template Get<T>();
}

} // namespace engine

/*
 * Turns XML text into a tree of TemplateNode values that a Template then shares as constant data.
 * Reader parses the text with pugixml and copies elements and attributes depth first, noting for
 * each element its file and line, which Fail puts into error messages.
 */
#include "engine/scene/Template.h"

#include <fmt/format.h>
#include <pugixml.hpp>

namespace engine {
namespace {

// The root is at depth 0, so depth 100 is still accepted and 101 fails. The bound keeps the
// recursion of Read from exhausting the stack.
constexpr int kDeepestNesting = 100;

class Reader {
public:
    Reader(std::string_view xml, std::string name)
        : m_Xml(xml), m_File(std::make_shared<const std::string>(std::move(name)))
    {
    }

    TemplateNode ReadDocument()
    {
        pugi::xml_document document;
        const pugi::xml_parse_result result = document.load_buffer(m_Xml.data(), m_Xml.size());
        if (!result)
            throw TemplateError(fmt::format("{}:{}: {}", *m_File, LineAt(result.offset), result.description()));
        return Read(document.document_element(), 0);
    }

private:
    TemplateNode Read(pugi::xml_node element, int depth)
    {
        TemplateNode node{.tag = element.name(), .file = m_File, .line = LineAt(element.offset_debug())};
        if (depth > kDeepestNesting)
            node.Fail("is nested too deeply");
        for (const pugi::xml_attribute attribute : element.attributes())
            node.attributes.push_back({attribute.name(), attribute.value()});
        // Only elements become children; text and comments between them are dropped.
        for (const pugi::xml_node child : element.children())
            if (child.type() == pugi::node_element)
                node.children.push_back(Read(child, depth + 1));
        return node;
    }

    // Offsets are asked for in rising order.
    int LineAt(ptrdiff_t offset)
    {
        for (; m_Counted < std::min(offset, std::ssize(m_Xml)); ++m_Counted)
            m_Line += m_Xml[static_cast<size_t>(m_Counted)] == '\n';
        return m_Line;
    }

    std::string_view m_Xml;
    std::shared_ptr<const std::string> m_File;
    ptrdiff_t m_Counted = 0;
    int m_Line = 1;
};

} // namespace

const std::string* TemplateNode::Find(std::string_view attribute) const
{
    // The first match wins if an attribute is repeated. The pointer refers into this node.
    for (const Attribute& candidate : attributes)
        if (candidate.name == attribute)
            return &candidate.value;
    return nullptr;
}

void TemplateNode::Fail(std::string_view problem) const
{
    const std::string* name = Find("name");
    throw TemplateError(fmt::format("{}:{}: <{}{}> {}", *file, line, tag, name ? " " + *name : "", problem));
}

Template::Template(std::string_view xml, std::string name)
    : m_Root(std::make_shared<const TemplateNode>(Reader(xml, std::move(name)).ReadDocument()))
{
}

} // namespace engine

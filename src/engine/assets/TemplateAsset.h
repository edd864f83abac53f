#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Template.h"

namespace engine {

// Lets bundles hold templates.
template <>
struct AssetType<Template> {
    static constexpr std::string_view kExtension = ".xml";
    static std::shared_ptr<Template> FromFile(AssetFile file);
};

// Reads a template's "bundle/name", or "name" for one in a bundle of its own. An empty text is no template.
void ParseValue(std::string_view text, TemplatePtr& value);

} // namespace engine

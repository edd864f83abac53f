/*
 * Makes templates from a bundle's files, and looks up the ones that a text refers to through
 * Assets::Resolve.
 */
#include "engine/assets/TemplateAsset.h"

#include "engine/assets/Assets.h"

namespace engine {

std::shared_ptr<Template> AssetType<Template>::FromFile(AssetFile file)
{
    return std::make_shared<Template>(file.bytes, std::move(file.name));
}

void ParseValue(std::string_view text, TemplatePtr& value)
{
    value = Assets::Resolve<Template>(text);
}

} // namespace engine

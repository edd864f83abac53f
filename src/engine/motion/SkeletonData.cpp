/*
 * Reads a skeleton's XML into a flat list of bones, the clips that animate them and the order in
 * which to draw them. Bones are read before any clip, wherever they stand in the document, because
 * a clip's tracks name bones and BoneOf needs the finished list to turn those names into indices.
 * The draw order comes last, sorted from the bones' `order`.
 */
#include "engine/motion/SkeletonData.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"

#include <fmt/format.h>

#include <numeric>

namespace engine {
namespace {

using Bone = SkeletonData::Bone;

// Goes depth first and appends a bone before its children, so a parent's index is smaller than its
// child's. Place in SkeletonGraphic.cpp relies on this.
void ReadBone(const TemplateNode& node, std::optional<size_t> parent, std::string_view bundle, std::vector<Bone>& bones)
{
    if (node.tag != "bone")
        node.Fail("is not a bone");
    Bone bone{.name = node.Get("name", std::string()), .parent = parent};
    bone.position = node.Get("pos", bone.position);
    bone.scale = node.Get("scale", bone.scale);
    bone.angle = node.Get("angle", bone.angle);
    bone.alpha = node.Get("alpha", bone.alpha);
    bone.color = node.Get("color", bone.color);
    bone.active = node.Get("active", bone.active);
    bone.offset = node.Get("offset", bone.offset);
    bone.size = node.Get("size", bone.size);
    // Without an order of its own a bone takes its parent's, already settled by now: under a
    // parent with 5 it gets 5. One that is given replaces it and is not added, so 2 stays 2.
    bone.order = node.Get("order", parent ? bones[*parent].order : 0);
    if (const std::string* sprite = node.Find("sprite"))
        bone.sprite = SpriteNamed(*sprite, bundle);

    // An index, not a reference, goes down to the children: their push_back may move the whole
    // vector.
    const size_t index = bones.size();
    bones.push_back(std::move(bone));
    for (const TemplateNode& child : node.children)
        ReadBone(child, index, bundle, bones);
}

size_t BoneOf(const TemplateNode& track, const std::vector<Bone>& bones)
{
    const auto name = track.Get<std::string>("bone");
    // The first match wins, so of two bones with one name the later cannot be animated.
    const auto found = std::ranges::find(bones, name, &Bone::name);
    if (found == bones.end())
        track.Fail(fmt::format("finds no bone \"{}\"", name));
    return static_cast<size_t>(found - bones.begin());
}

} // namespace

std::shared_ptr<SkeletonData> SkeletonData::Parse(std::string_view xml, std::string assetName)
{
    const Template document(xml, assetName);
    const TemplateNode& root = *document.Root();
    if (root.tag != "skeleton")
        root.Fail("is not a skeleton");
    const std::string bundle = root.Get("bundle", std::string());

    auto data = std::make_shared<SkeletonData>();
    data->name = std::move(assetName);
    for (const TemplateNode& child : root.children)
        if (child.tag != "animation")
            ReadBone(child, std::nullopt, bundle, data->bones);
    const auto findBone = [&](const TemplateNode& track) { return BoneOf(track, data->bones); };
    for (const TemplateNode& child : root.children)
        if (child.tag == "animation")
            data->animations.push_back(AnimationClip::Read(child, findBone, bundle));

    // Bones with equal order keep the order they were read in, which needs the stable sort: orders
    // 1, 0, 1 give the indices 1, 0, 2.
    data->drawOrder.resize(data->bones.size());
    std::iota(data->drawOrder.begin(), data->drawOrder.end(), 0);
    std::ranges::stable_sort(data->drawOrder, {}, [&](size_t bone) { return data->bones[bone].order; });
    return data;
}

const AnimationClip& SkeletonData::Animation(std::string_view animation) const
{
    const auto found = std::ranges::find(animations, animation, &AnimationClip::name);
    if (found == animations.end())
        throw std::invalid_argument(fmt::format("{} has no animation \"{}\"", name, animation));
    return *found;
}

void ParseValue(std::string_view text, SkeletonDataPtr& data)
{
    data = text.empty() ? nullptr : Assets::Resolve<SkeletonData>(fmt::format("{}_SkeletonData", text));
}

} // namespace engine

#pragma once

#include "engine/motion/AnimationClip.h"

#include <memory>
#include <optional>

namespace engine {

// A figure of bones that carry pictures, with its animations. docs/motion.md describes the format.
struct SkeletonData {
    struct Bone {
        std::string name;
        // Parents come before their children.
        std::optional<size_t> parent;
        Vec2 position{0, 0};
        Vec2 scale{1, 1};
        float angle = 0;
        float alpha = 1;
        Color color;
        bool active = true;

        SpritePtr sprite;
        Vec2 offset{0, 0};
        // Zero for the picture's own.
        Vec2 size{0, 0};
        int order = 0;
    };

    std::string name;
    std::vector<Bone> bones;
    std::vector<size_t> drawOrder;
    std::vector<AnimationClip> animations;

    // A fault throws, naming the asset and the line.
    static std::shared_ptr<SkeletonData> Parse(std::string_view xml, std::string assetName);
    static std::shared_ptr<SkeletonData> FromFile(AssetFile file) { return Parse(file.bytes, file.Reference()); }
    static constexpr std::string_view kExtension = ".asset";

    // Throws for an unknown name.
    const AnimationClip& Animation(std::string_view animation) const;
};

using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;

// Lets templates name one as "bundle/name", without the asset's "_SkeletonData.asset".
void ParseValue(std::string_view text, SkeletonDataPtr& data);

} // namespace engine

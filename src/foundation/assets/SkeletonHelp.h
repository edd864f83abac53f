#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class SkeletonGraphic;
}

namespace Pelcro {

enum class ABName;

// Loads a figure from its bundle into the skeleton graphic on the same object.
class SkeletonHelp : public Component {
public:
    // The bundle, which also begins the asset's name; `abName` stands in for an empty one.
    std::string skeletonAssetBundleName;
    ABName abName{};
    // Picks one of several figures in the bundle, for the next load only.
    std::string skeletonAssetBundleNameNum;
    // False: it loads by itself when it starts. True: it waits for SkeletonHelpPlay.
    bool isSkeleton = false;

    void SkeletonHelpPlay();
    void LoadSkeletonDataAssetInAssetBundle();
    // Without bundles there are no figures to load.
    void LoadSkeletonDataAssetInEditor() {}

    // The usual way to use it: puts a figure on an object that has a skeleton graphic, and starts an animation.
    static SkeletonGraphic& Show(Target target, std::string bundle, std::string animation, bool loop = true,
                                 std::string variant = {});

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    bool Load();

    Ref<SkeletonGraphic> skeletonGraphic;
};

} // namespace Pelcro

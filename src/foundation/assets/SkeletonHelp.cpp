/*
 * Fetches skeleton data from a bundle and sets it on the skeleton graphic of the same object. With
 * isSkeleton false, OnStart does the loading; with it true, SkeletonHelpPlay does, usually by way
 * of Show. Both go through Load, which finds the graphic and settles the bundle's name before
 * anything is fetched.
 */
#include "foundation/assets/SkeletonHelp.h"

#include "engine/motion/SkeletonGraphic.h"
#include "engine/scene/Fields.h"
#include "foundation/assets/ABName.h"
#include "foundation/assets/AssetMgr.h"

namespace Pelcro {

REGISTER_COMPONENT(SkeletonHelp);

void SkeletonHelp::Describe(Fields& fields)
{
    BIND(fields, skeletonAssetBundleName, abName, isSkeleton);
}

void SkeletonHelp::OnStart()
{
    if (isSkeleton)
        return;
    // Cleared before the load, so a figure that loads by itself takes the asset without a variant.
    skeletonAssetBundleNameNum.clear();
    Load();
}

void SkeletonHelp::SkeletonHelpPlay()
{
    // With isSkeleton false this loads nothing and just drops the variant. If the graphic is
    // missing, the variant is kept for the next try.
    if (!isSkeleton || Load())
        skeletonAssetBundleNameNum.clear();
}

bool SkeletonHelp::Load()
{
    skeletonGraphic = Get<SkeletonGraphic>();
    if (!skeletonGraphic)
        return false;
    // The name is filled in for good: once it is set, a later change of abName has no effect.
    if (skeletonAssetBundleName.empty())
        skeletonAssetBundleName = NameOf(abName);
    LoadSkeletonDataAssetInAssetBundle();
    return true;
}

void SkeletonHelp::LoadSkeletonDataAssetInAssetBundle()
{
    // Bundle "hero" with variant "2" asks for "hero2_SkeletonData"; without a variant, for
    // "hero_SkeletonData".
    const std::string name = skeletonAssetBundleName + skeletonAssetBundleNameNum + "_SkeletonData";
    skeletonGraphic->SetSkeletonData(AssetMgr::Instance().LoadAsset<SkeletonData>(skeletonAssetBundleName, name));
    skeletonGraphic->Initialize();
}

SkeletonGraphic& SkeletonHelp::Show(Target target, std::string bundle, std::string animation, bool loop,
                                    std::string variant)
{
    // The animation is set first, since the new figure may lack the one that the last figure began with.
    SkeletonGraphic& graphic = *target->Get<SkeletonGraphic>();
    graphic.startingAnimation = std::move(animation);
    graphic.startingLoop = loop;

    auto& help = target->GetOrAdd<SkeletonHelp>();
    // If OnStart is still to come, this keeps it from loading again without the variant.
    help.isSkeleton = true;
    help.skeletonAssetBundleName = std::move(bundle);
    help.skeletonAssetBundleNameNum = std::move(variant);
    help.SkeletonHelpPlay();
    return graphic;
}

} // namespace Pelcro

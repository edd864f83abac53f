/*
 * Steps an image through a list of sprites. PlayAnitiom activates the object and shows frame 0;
 * OnUpdate then advances after each interval, and past the last frame it either wraps or ends the
 * run.
 */
#include "foundation/effects/UIAnimation.h"

#include "engine/assets/TemplateAsset.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "foundation/assets/AssetMgr.h"

namespace Pelcro {

REGISTER_COMPONENT(UIAnimation);

void UIAnimation::Describe(Fields& fields)
{
    BIND(fields, SpriteArray, m_sep, isStatr, isLoop);
    BIND_OPTIONAL(fields, m_Image);
}

Ref<Image> UIAnimation::M_Image() const
{
    return m_Image ? m_Image : Get<Image>();
}

void UIAnimation::InitSpriteArray(const std::string& abName)
{
    const auto pictures = AssetMgr::Instance().LoadAllTexture(abName);
    // Frames are ordered by name, not by load order. Pictures "0", "1" and "3" give three slots,
    // the last of them null.
    SpriteArray.assign(static_cast<size_t>(pictures.Count()), nullptr);
    for (size_t frame = 0; frame < SpriteArray.size(); ++frame)
        if (const SpritePtr* picture = pictures.Find(std::to_string(frame)))
            SpriteArray[frame] = *picture;
    ShowFrame(0);
}

void UIAnimation::UnloadAsset(const std::string& abName)
{
    AssetMgr::Instance().UnloadAsset(abName);
}

void UIAnimation::PlayAnitiom(int)
{
    SetActive(true);
    ShowFrame(0);
    isStatr = true;
}

void UIAnimation::Stop()
{
    m_curFrame = 0;
    SetActive(false);
}

void UIAnimation::OnUpdate()
{
    if (!isStatr)
        return;
    m_delta += World::DeltaTime();
    if (m_delta <= m_sep)
        return;
    m_delta = 0;

    const int next = m_curFrame + 1;
    // With four frames, frame 3 is followed by 0 in a loop and by the ending below otherwise.
    if (next < FrameCount() || isLoop)
        return ShowFrame(next < FrameCount() ? next : 0);
    isStatr = false;
    // The copy lets the callback assign a new _CallBackAction while it runs. The object is still
    // active at this point.
    if (const Action callback = _CallBackAction)
        callback();
    SetActive(false);
}

void UIAnimation::ShowFrame(int frame)
{
    m_curFrame = frame;
    // With no frames loaded, frame 0 clears the image.
    M_Image()->SetSprite(frame < FrameCount() ? SpriteArray[static_cast<size_t>(frame)] : nullptr);
}

Ref<UIAnimation> MakeUpgradeEffect(Ref<SceneObject> root)
{
    const std::string name = "uiupgradeeffect";
    return Instantiate(AssetMgr::Instance().LoadAsset<Template>(name, name), root).Get<UIAnimation>();
}

} // namespace Pelcro

#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class Image;
}

namespace Pelcro {

// Plays a sequence of pictures on an image, in a loop or once; after a single play it hides itself.
class UIAnimation : public Component {
public:
    bool isLoop = false;
    // Runs when a single play ends.
    Action _CallBackAction;

    // The frames: given, or all the pictures "0", "1"... of a bundle.
    void InitSpriteArray(std::vector<SpritePtr> sprites) { SpriteArray = std::move(sprites); }
    void InitSpriteArray(const std::string& abName);
    void UnloadAsset(const std::string& abName);
    int FrameCount() const { return static_cast<int>(SpriteArray.size()); }
    Ref<Image> M_Image() const;

    // Always plays from the first frame.
    void PlayAnitiom(int frame = 0);
    void Stop();

    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;
    void ShowFrame(int frame);

    std::vector<SpritePtr> SpriteArray;
    // Seconds a frame.
    float m_sep = 0.05f;
    Ref<Image> m_Image;
    float m_delta = 0;
    int m_curFrame = 0;
    bool isStatr = false;
};

// Makes the flash that goes over something that has just been raised.
Ref<UIAnimation> MakeUpgradeEffect(Ref<SceneObject> root);

} // namespace Pelcro

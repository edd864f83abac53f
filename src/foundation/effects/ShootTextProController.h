#pragma once

#include "engine/motion/Curve.h"
#include "engine/scene/Template.h"
#include "foundation/effects/ShootTextInfo.h"

#include <deque>
#include <map>

namespace engine {
class Camera;
}

namespace Pelcro {

class ShootTextComponent;

// The numbers that float up from a shop, a stall or the station as it earns. They queue, appear one at a time in the
// UI's effect layer, follow their object on screen, and fade.
class ShootTextProController : public Component {
public:
    // These two shape the requests that follow.
    TextAnimationType textAnimationType = TextAnimationType::None;
    float DelayMoveTime() const { return delayMoveTime; }
    void SetDelayMoveTime(float seconds) { delayMoveTime = seconds; }

    // Requests. When numbers are made of pictures, one that they cannot spell or that finds the queue full is dropped.
    void CreatShootText(std::string content, Target targetTranform, TextPosType textType);
    void CreatShootText(std::string content, TextAnimationType animationType, TextMoveType moveType, int size,
                        float delay, float verticalOffset, float horizontalOffset, Target tempTransform, Color color,
                        Color outline, TextPosType type);
    void CreatShootText(ShootTextInfo info);
    static bool CheckNumber(std::string_view content);
    bool IsAllowAddShootText() const { return std::ssize(waitShootTextGroup) < MaxWaitCount; }

    // Showing.
    SceneObject& InstanceShootText(const ShootTextInfo& info);
    void BuildNumber(const ShootTextInfo& info, SceneObject& parent) const;
    Ref<SceneObject> ShootTextCanvas() const;
    Ref<Camera> ShootTextCamera() const;
    // In pixels.
    float ModelInScreenHigh(Target emitter) const;

    void Describe(Fields& fields) override;

private:
    void OnStart() override { Initialized(); }
    void OnUpdate() override;
    void OnDisable() override;

    void Initialized();
    // False once the text has faded away.
    bool Float(ShootTextComponent& text) const;
    void Drift(ShootTextComponent& text) const;
    void Place(ShootTextComponent& text) const;
    void SpawnNext();

    // What numbers are made of.
    bool usingText = false;
    TemplatePtr shootTextPrefab;
    TemplatePtr numberText;
    TemplatePtr cirtImg;
    std::map<std::string, TemplatePtr> numberDic;
    Color defaultColor{0, 1, 0, 1};
    Color defaultOutlineColor = Color::Bytes(20, 20, 20, 128);
    Color critColor = Color::Bytes(251, 233, 96);
    Color critOutlineColor = Color::Bytes(110, 20, 20);
    bool manualScale = false;
    double scaleSize = 1;
    float shootTextScaleFactor = 0.6f;

    // Where they go. The offsets are in world units, the speeds in heights of the emitter a second.
    Ref<SceneObject> shootTextCanvas;
    Ref<Camera> shootTextCamera;
    TextMoveType textMoveType = TextMoveType::None;
    float moveLifeTime = 1;
    float delayMoveTime = 0.3f;
    float initializedVerticalPositionOffset = 0.8f;
    float initializedHorizontalPositionOffset = 0;
    float verticalMoveSpeed = 10;
    float horizontalMoveSpeed = 10;
    Curve shootTextCure;
    Curve shootParabolaCure;

    // How fast they come.
    int MaxWaitCount = 20;
    int accelerateThresholdValue = 10;
    float accelerateFactor = 2;
    float updateCreatDefualtTime = 0.2f;
    float updateCreatTime = 0.2f;
    float updateCreatTempTime = 0;

    std::deque<ShootTextInfo> waitShootTextGroup;
    std::vector<Ref<ShootTextComponent>> handleShootTextGroup;
};

} // namespace Pelcro

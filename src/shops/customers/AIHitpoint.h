#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "shops/customers/AiData.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace Pelcro {

// The overlay above a figure: a customer's purse and mood, a car's load and transfer, and a speech bubble.
class AIHitpoint : public Component {
public:
    // What it shows, written by the agent: the share of the purse left; a car's load, and its transfer's progress.
    Observable<float> m_Hp{1};
    Observable<int> m_StorageNumber{0};
    Observable<float> m_SupplyValue{1};
    Observable<bool> OnSupply{false};

    // Takes it into use, with nothing left of the last figure; and hands it back to the pool.
    void Init(AiType aiType);
    void Clear();
    void ResetHp();

    void ShowDialog(std::string content, bool autoHide);
    void HideDialog() { Dialog_Root->SetActive(false); }

    SceneObject& AngerObj() const { return *Anger_Obj; }
    SceneObject& LikeTransform() const { return *Like_Obj; }

    void Describe(Fields& fields) override;

private:
    void LayOut(AiType aiType);
    void FollowCar();
    void ShowHp(float hp);
    void ShowLoad();
    void ShowProgress(float progress);

    Ref<SceneObject> Pos_Obj, HP_BG, Like_Obj, Anger_Obj, Cooldown_Obj, Storage_Obj;
    Ref<Image> HP_Img, Cooldown_Img, Storage_Img;
    Ref<Text> Storage_Text;
    Ref<SceneObject> Dialog_Root, Dialog_Model, Dialog_Obj;
    Ref<Text> Dialog_Text;

    Subscriptions disposables;
    int m_MaxStorage = 0;
    Tween m_RingMove;
};

// Keeps an overlay over the figure that this is on.
class AIHpBind : public Component {
public:
    // Absent to let go of it.
    void Init(Ref<SceneObject> imageTrans);

private:
    void OnLateUpdate() override;
    void Follow() const;

    Ref<SceneObject> m_ImageTrans;
};

} // namespace Pelcro

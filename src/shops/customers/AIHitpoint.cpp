/*
 * Shows what a figure has overhead and keeps that overlay in place on the screen. Init wipes the
 * last figure's traces and then takes one of two ways: a customer's overlay watches the purse,
 * while a car's watches the load, the transfer and the town's car capacity. The agent writes only
 * the observable values, and the watchers turn them into bars, faces and text. AIHpBind is
 * separate and moves the overlay to the figure's screen position late in the frame.
 */
#include "shops/customers/AIHitpoint.h"

#include "data/Player.h"
#include "data/tables/FactoryTables.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/widgets/ScreenToWorldMgr.h"
#include "shops/customers/MapPool.h"

namespace Pelcro {
namespace {

// The boss is taller than the others, and has larger feelings.
constexpr float kHeight = 15, kBossHeight = 45;
constexpr float kFaceScale = 0.65f, kBossFaceScale = 1;

constexpr float kLoadSeconds = 0.2f;
constexpr float kRingSeconds = 0.5f;

} // namespace

REGISTER_COMPONENT(AIHitpoint);
REGISTER_COMPONENT(AIHpBind);

void AIHitpoint::Describe(Fields& fields)
{
    BIND(fields, Pos_Obj, HP_BG, HP_Img, Like_Obj, Anger_Obj, Dialog_Root, Dialog_Model);
    BIND(fields, Cooldown_Obj, Cooldown_Img, Storage_Obj, Storage_Img, Storage_Text);
}

void AIHitpoint::Init(AiType aiType)
{
    // The old watchers go before the values are reset, or they would redraw the overlay for a
    // figure that has left.
    disposables.Clear();
    // Whoever watched the last figure's purse must not hear of this one's.
    m_Hp.Changed().RemoveAllListeners();
    m_StorageNumber = 0;
    m_SupplyValue = 1;
    OnSupply = false;
    LayOut(aiType);
    if (aiType == AiType::SupplyCar)
        return FollowCar();
    ResetHp();
    Watch(m_Hp, [this](float hp) { ShowHp(hp); }).AddTo(disposables);
}

void AIHitpoint::LayOut(AiType aiType)
{
    const bool isBoss = aiType == AiType::Boss, isCar = aiType == AiType::SupplyCar;
    Pos_Obj->SetPosition({0, isBoss ? kBossHeight : kHeight});
    for (const Ref<SceneObject>& face : {Like_Obj, Anger_Obj}) {
        face->SetActive(false);
        face->SetScale(isBoss ? kBossFaceScale : kFaceScale);
    }
    HP_BG->SetActive(!isCar);
    Storage_Obj->SetActive(isCar);
    Cooldown_Obj->SetActive(false);
    HideDialog();
}

void AIHitpoint::Clear()
{
    disposables.Clear();
    MapPool::Return(this);
}

// Customers.

void AIHitpoint::ResetHp()
{
    HP_BG->SetActive(true);
    Like_Obj->SetActive(false);
    m_Hp = 1;
}

void AIHitpoint::ShowHp(float hp)
{
    HP_Img->SetFillAmount(hp);
    // The purse and the smile take turns: at 0.4 the bar shows, and at 0 the smile replaces it.
    HP_BG->SetActive(hp > 0);
    Like_Obj->SetActive(hp <= 0);
}

void AIHitpoint::ShowDialog(std::string content, bool autoHide)
{
    Dialog_Root->SetActive(true);
    // The bubble is copied from its model on first use and then kept, so later figures from the
    // pool only change its text.
    if (!Dialog_Obj) {
        Dialog_Obj = Duplicate(Dialog_Model, Dialog_Root);
        Dialog_Text = Dialog_Obj->GetInChildren<Text>();
    }
    Dialog_Text->SetText(std::move(content));
    // The overlay is hidden while its customer is in a shop, and the bubble must not outlast that.
    if (autoHide)
        Later(Constants().aiDialogDisableTime, [this] { HideDialog(); }).AddTo(disposables);
}

// Cars.

void AIHitpoint::FollowCar()
{
    Storage_Img->SetFillAmount(0);
    Watch(OnSupply, [this](bool running) { Cooldown_Obj->SetActive(running); }).AddTo(disposables);
    Watch(CurrentTown().plant.carCapLv, [this](int level) {
        m_MaxStorage = PlantCarCapacity_Data::GetPlantCarCapacity_DataByID(level)->carCapacity;
        ShowLoad();
    }).AddTo(disposables);
    Watch(m_StorageNumber, [this] { ShowLoad(); }).AddTo(disposables);
    Watch(m_SupplyValue, [this](float progress) { ShowProgress(progress); }).AddTo(disposables);
}

void AIHitpoint::ShowLoad()
{
    Storage_Text->SetText(Format("{0}/{1}", m_StorageNumber.Get(), m_MaxStorage));
    // The cast avoids integer division: 3 of 12 fills 0.25 rather than 0. While the capacity is
    // still 0, the bar stays empty instead of dividing by it.
    TweenFill(Storage_Img, m_MaxStorage > 0 ? static_cast<float>(m_StorageNumber) / m_MaxStorage : 0, kLoadSeconds);
}

void AIHitpoint::ShowProgress(float progress)
{
    // A ring movement still running would go on writing its own fill over the new one. Zero is
    // then set at once, so the ring does not run backwards before a new transfer.
    m_RingMove.Kill();
    if (progress <= 0)
        Cooldown_Img->SetFillAmount(0);
    else
        m_RingMove = TweenFill(Cooldown_Img, progress, kRingSeconds);
}

// Following the figure.

void AIHpBind::Init(Ref<SceneObject> imageTrans)
{
    m_ImageTrans = imageTrans;
    if (!m_ImageTrans)
        return;
    ScreenToWorldMgr::Instance().AddChild(m_ImageTrans);
    // Placed right away, since the next late update may come only after the overlay has been seen
    // at its old spot.
    Follow();
}

void AIHpBind::OnLateUpdate()
{
    if (m_ImageTrans && m_ImageTrans->IsActive())
        Follow();
}

void AIHpBind::Follow() const
{
    m_ImageTrans->SetLocalPosition(ScreenToWorldMgr::Instance().GetUILocalPostion(Object().WorldPosition()));
}

} // namespace Pelcro

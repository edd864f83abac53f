#pragma once

#include "data/save/ShopData.h"
#include "foundation/ui/UIBase.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace Pelcro {

class VideoOffer;
enum class PerkState;

// Restocks one shop on the spot: a third of its storage for diamonds, or all of it for a video.
class Panel_Supply : public UIBase {
public:
    // After the show. The goods are those on sale, whose pictures the reward shows.
    void Init(const ShopData& shop, List<int> goodsId);

    void Describe(Fields& fields) override;

private:
    void OnInit() override;
    void OnUpdate() override;
    void ShowPerk(PerkState state);
    int Room() const;
    // Nothing is charged for a restock that nothing would fit, and the panel says why.
    bool IsShopFull() const;
    // The units that a restock would add now: no more than fit.
    int UnitsToAdd(bool ads) const;
    void ShowRoom();
    void ShowAmounts();

    void OnDiamondClick();
    void OnRewardVideoClick();
    void OnSupply(bool ads);

    Ref<VideoOffer> m_Offer;
    Ref<Button> Close_Btn, Confirm_Btn, WatchVideo_Btn, AdsFreeWatchVideo_Btn;
    Ref<SceneObject> BtnRoot_Obj, AdsFreeCD_Obj;
    Ref<Text> WatchVideo_Text, AddCount_Text, Cost_Text, Dialog_Text;
    Color m_CostDefaultColor;
    int m_ShownRoom = 0; // The room that the amounts and buttons show.

    int m_ShopId = kNoId;
    List<int> m_GoodsId;
    int supplyAdsCount = 0;
    int supplyCount = 0;
};

} // namespace Pelcro

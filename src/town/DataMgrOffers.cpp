/*
 * Creates the timers behind the video offers and starts or ends them as offers are put up and
 * taken. AdsInit has to come first: the other methods change timers by name, and a name without a
 * timer is passed over. Putting an offer up starts its cooldown along with it, which blocks the
 * next one until it runs out.
 */
#include "town/DataMgr.h"

#include "data/tables/OfferTables.h"
#include "shops/Shop.h"
#include "town/CDMgr.h"

namespace Pelcro {

using namespace TimerName;

// Makes sure that every offer has its timers.
void DataMgr::AdsInit()
{
    // A length of 0 means not running. Timers already in the save keep their time.
    for (const char* name :
         {kServiceOffer, kServiceCooldown, kServiceBoost, kRestockOffer, kRestockCooldown, kRestockBoost, kRandomEvent})
        CDMgr::AddTimesCD(name, 0, false);
    // A saved timer keeps its pause as well, so it is lifted here.
    for (const char* name : {kServiceOffer, kRestockOffer, kRandomEvent})
        CDMgr::SetPaused(name, false);
    CDMgr::AddTimesCD(kRandomEventCooldown, RandomEventCooldown_Data::GetRandomEventCooldown_DataByID(0)->cooldown,
                      false);

    const GoldX2_Property& doubleIncome = *GoldX2_Data::GetGoldX2_DataByID(GoldX2_Property::kDoubleIncomeId);
    CDMgr::AddTimesCD(kVideoBoost, 0, false);
    CDMgr::AddTimesCD(kDoubleIncome, 0, false);
    // The pause is set on the record returned, new or saved, so these two stand still after every
    // AdsInit.
    CDMgr::AddTimesCD(kDoubleIncomeButton, doubleIncome.cooldownBtn, false).m_Pause = true;
    CDMgr::AddTimesCD(kDoubleIncomeCooldown, doubleIncome.cooldown, false).m_Pause = true;

    // From here on the timers also run while the game is closed.
    CDMgr::AddTimesCD(kFreeItem, 0, true);
    for (const IAPVip_Property& perk : IAPVip_Data::IAPVipDataArray)
        if (perk.IsTimed())
            CDMgr::AddTimesCD(AdFreePerk(perk.id), perk.value, true);
    CDMgr::AddTimesCD(kGiftOffer, 0, true);
    CDMgr::AddTimesCD(kGiftCooldown, 0, true);
}

void DataMgr::ESServiceView()
{
    if (CDMgr::IsRunning(kServiceCooldown) || CDMgr::IsRunning(kServiceBoost))
        return;
    const Service_Property& offer = *Service_Data::GetService_DataByID(0);
    CDMgr::AddCDLength(kServiceCooldown, offer.cooldown);
    CDMgr::AddCDLength(kServiceOffer, offer.time);
}

void DataMgr::ESServiceOn()
{
    // A boost under way is not lengthened.
    if (!CDMgr::IsRunning(kServiceBoost))
        CDMgr::AddCDLength(kServiceBoost, Service_Data::GetService_DataByID(0)->buffTime);
}

void DataMgr::ESProductView()
{
    if (CDMgr::IsRunning(kRestockCooldown))
        return;
    const Produce_Property& offer = *Produce_Data::GetProduce_DataByID(0);
    CDMgr::AddCDLength(kRestockCooldown, offer.cooldown);
    CDMgr::AddCDLength(kRestockOffer, offer.time);
}

void DataMgr::AdSupply()
{
    for (const Ref<Shop>& shop : m_ShopList)
        if (shop->IsOpen())
            shop->Supply(shop->m_StorageData->m_Storage);
    // Takes the offer down before its time is up.
    CDMgr::OnTimesCDZero(kRestockOffer);
    ShowSupplySucceed();
}

} // namespace Pelcro

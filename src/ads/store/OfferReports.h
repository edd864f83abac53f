#pragma once

#include "ads/AnalyticsMgr.h"
#include "engine/core/Strings.h"

// The reports of a pack on offer. Its product identifier is the number of its event.
namespace Pelcro {

inline void ReportOfferShown(std::string_view productId)
{
    if (const std::optional<int> number = TryParseInt(productId))
        ReportLater(AnalyticsMgr::OnShopBuyOrOpNumAnalytics, static_cast<EvenType>(*number), 1);
}

inline void ReportOfferTaken(std::string_view productId)
{
    constexpr int kShownToTaken = 999;
    if (const std::optional<int> number = TryParseInt(productId))
        ReportLater(AnalyticsMgr::OnShopBuyOrOpNumAnalytics, static_cast<EvenType>(*number) + kShownToTaken, 1);
}

} // namespace Pelcro

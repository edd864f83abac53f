/*
 * Shows the shop's room and the next level's gain when m_Storage changes, on top of the level
 * handling that Bind sets up.
 */
#include "panels/shop/sections/Storage.h"

#include "engine/scene/Fields.h"
#include "foundation/LanguageMgr.h"
#include "foundation/MusicMgr.h"
#include "panels/shop/Panel_Shop.h"

namespace Pelcro {
namespace {

constexpr TextKey kGain{18, 19};

} // namespace

REGISTER_COMPONENT(Storage);

void Storage::Init(const std::shared_ptr<Shopping::StorageData>& data)
{
    Bind(data, TutorialSteps::kStorage);
    // m_Model shares ownership of the data until ClearData, which drops this subscription first,
    // so the captured reference stays valid.
    Watch(data->m_Storage, [this, &model = *data](int room) {
        ShowFigure(static_cast<float>(room), LanguageMgr::GetTranstion(kGain, model.NextLevelGain()));
    }).AddTo(disposables);
}

void Storage::OnLevelRaised()
{
    PlaySound(Sounds::kStorageUp);
    Panel().OnDoShopTxtAnim(Panel_Shop::Line::Stock);
}

} // namespace Pelcro

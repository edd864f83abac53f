#pragma once

#include "ads/store/IAPItemData.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace Pelcro {

// One pack on a page of the store.
class IAPItem : public Component {
public:
    // Init once, and UpdateData whenever the amounts or the town may have changed.
    void Init(const IAPItemData& data);
    void UpdateData(const IAPItemData& data);

    void Describe(Fields& fields) override;

private:
    void Buy();
    void OnCompleted();
    Observable<bool>& BonusTaken() const;

    Ref<Text> AddValue_Text, Type_Text, GiftValue_Text, Price_Text;
    Ref<SceneObject> Popular_Obj, Effective_Obj, DiamondIcon_Obj;
    Ref<Image> MainIcon_Img;
    Ref<Button> Buy_Btn;

    IAPItemData m_IAPItemData;
    std::string m_IAPProductId;
    Subscriptions disposable;
};

} // namespace Pelcro

/*
 * Shows the time left of a customer's visit as a bar. Init subscribes to the customer's clock,
 * each change redraws the fill, and zero leads to Remove.
 */
#include "shops/customers/ShopCustomerInfo.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "shops/customers/AI.h"
#include "shops/customers/MapPool.h"

namespace Pelcro {

REGISTER_COMPONENT(ShopCustomerInfo);

void ShopCustomerInfo::Describe(Fields& fields)
{
    BIND(fields, m_HpImage);
}

void ShopCustomerInfo::Init(AI& ai)
{
    disposable.Clear();
    SetActive(true);
    m_Max = ai.m_ShoppingTime;
    const auto show = [this, customer = Ref(ai)](float secondsLeft) {
        const float span = m_Max - customer->m_BuffTime;
        // With m_Max 10 and m_BuffTime 2, 6 seconds left give (6 - 2) / (10 - 2) = 0.5. A span of
        // zero must not reach the division.
        m_HpImage->SetFillAmount(secondsLeft <= 0 || span == 0 ? 0 : (secondsLeft - customer->m_BuffTime) / span);
        if (secondsLeft <= 0)
            Remove();
    };
    Listen(ai.m_ShoppingTime.Changed(), show).AddTo(disposable);
    show(m_Max);
}

void ShopCustomerInfo::Remove()
{
    disposable.Clear();
    MapPool::Return(this);
}

} // namespace Pelcro

/*
 * Lists a row's draw weights by customer kind: position 5 holds customer5, so the order must stay.
 */
#include "data/tables/ProgressTables.h"

namespace Pelcro {

List<float> CustomerPower_Property::Weights() const
{
    return {customer0, customer1,  customer2,  customer3,  customer4,  customer5,  customer6,  customer7,  customer8,
            customer9, customer10, customer11, customer12, customer13, customer14, customer15, customer16, customer17};
}

} // namespace Pelcro

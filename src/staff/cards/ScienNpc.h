#pragma once

#include "staff/cards/NpcMangerUIData.h"

namespace Pelcro {

// The card of a manager whom research brings.
class ScienNpc : public NpcMangerUIData {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    Ref<Text> award_Textpro;
};

} // namespace Pelcro

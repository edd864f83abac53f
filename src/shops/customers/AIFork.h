#pragma once

#include "engine/core/List.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Pelcro {

// One branch of a fork: the shop it begins at, and the shops that whoever takes it does not pass.
struct ForkData {
    int m_PathStartIndex = 0;
    std::vector<int> m_ShopSkip;
};

// A place where the customers' road divides:
//
//     <AIFork m_ActiveIndex="4" m_JudgeIndex="2"><branch start="3" skip="4"/><branch start="4"/></AIFork>
class AIFork : public Component {
public:
    // The shop whose plot brings the fork into use, and the shop after which customers choose.
    int m_ActiveIndex = -1;
    int m_JudgeIndex = -1;
    List<ForkData> m_ForkDatas;

    bool ForkActived() const;

    void Describe(Fields& fields) override;
};

} // namespace Pelcro

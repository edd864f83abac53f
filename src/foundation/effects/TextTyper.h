#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ParseValue.h"
#include "foundation/Prelude.h"

namespace Pelcro {

enum class SplitMethod { BySpace, ByChar };
TEMPLATE_ENUM(SplitMethod, BySpace, ByChar);

// A typewriter: it adds its content to the label on its object, word by word or character by character.
class TextTyper : public Component {
public:
    SplitMethod m_SpliteMethod = SplitMethod::BySpace;
    std::string m_Content;
    // Seconds a piece.
    float m_DeltaTime = 0.2f;
    bool isPlay = false;

    // Types the present content from its start, after whatever the label shows already.
    void Play();

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    void Cut();

    bool m_AutoPlay = false;
    std::vector<std::string> contentGroup;
    float tempTime = 0;
    size_t index = 0;
};

} // namespace Pelcro

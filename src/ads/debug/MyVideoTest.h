#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace Pelcro {

// A developer's screen for trying the videos: the template "myvideotest".
class MyVideoTest : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnRewardVideoClick();
    void WatchSuccess();
    void OnInterVideoClick();
    void OnAnalyticsClick() {}

    Ref<Button> RewardVideo_Btn, InterVideo_Btn, Analytics_Btn;
    Ref<Text> RewardNoticeText, InterNoticeText;
};

} // namespace Pelcro

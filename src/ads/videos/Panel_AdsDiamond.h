#pragma once

#include "foundation/ui/UIBase.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace Pelcro {

class VideoOffer;

// Pays out the diamonds that the statue has gathered, with some more for a video.
class Panel_AdsDiamond : public UIBase {
public:
    // The action runs when the diamonds are collected.
    void AddInfo(Action p) { mAction = std::move(p); }

    void Describe(Fields& fields) override;

private:
    void OnInit() override;
    void OnShow() override;
    void OnRewardVideoClick();
    void Reward(int n);

    Ref<Text> DetailTitleDiam_Text, WatchVideoDiam_Text;
    Ref<Button> WatchVideo_Btn, Close_Btn;
    Ref<VideoOffer> m_Offer;

    Action mAction;
    Subscriptions disposables;
};

} // namespace Pelcro

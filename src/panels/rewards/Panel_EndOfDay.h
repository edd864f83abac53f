#pragma once

#include "engine/assets/Sprite.h"
#include "engine/core/BigInt.h"
#include "foundation/ui/UIBase.h"

#include <optional>

namespace engine {
class ClipPlayer;
class Button;
class Image;
class PieGraph;
class Text;
} // namespace engine

namespace Pelcro {

struct SettlementData;

struct Panel_EndOfDayData {
    int Date = 0;
    bool Analytics = false; // The opening is counted and reported.
    bool MusicOn = false;
};

// The report of the town's last full day: its takings by shop, how the visitors liked it, and which boss that brings.
class Panel_EndOfDay : public PanelWith<Panel_EndOfDayData> {
public:
    void Confirm() { Close(); }
    // The amount's text, with the sign before it unless it is negative.
    static std::string TextAddSubControl(const BigInt& amount, std::string_view sign);

    void Describe(Fields& fields) override;

private:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override { m_Decoration.Clear(); }
    void OnUpdate() override { ShowBossLine(); }

    void ShowFigures(const SettlementData& day);
    void ShowPie(const SettlementData& day);
    void ShowRating(float like);
    void Decorate(float like);
    void ShowBoss(int kind);
    void SelectHead(int kind);
    void ShowBossLine();

    // The figures.
    Ref<Text> Date_Text, IncomeValue_Text, ProfitValue_Text;
    Ref<Text> BestIncomeName_Text, BestIncomeValue_Text, WorstIncomeName_Text, WorstIncomeValue_Text;
    Ref<SceneObject> GainBg_Obj, LossBg_Obj;
    Ref<PieGraph> m_PieChart;

    // The rating. The faces go from bad to good, and the banners from best to bad.
    Ref<Text> Title_Text, re_Text;
    Ref<Image> Title_Img, iocn_Img;
    std::vector<SpritePtr> hpIocn, banners;
    Ref<SceneObject> Light_Obj, Circle_Obj, ActiveTop_Obj, Nagative_Obj, NagativeStar0_Obj, NagativeStar1_Obj;
    Subscriptions m_Decoration;

    // The bosses, and the box that tells of all four.
    Ref<Text> low_Text, Tips_Text, BossCD_Text, Head_Text;
    Ref<SceneObject> ImageVip_Obj, ImageBg_Obj;
    Ref<Image> BossIocn_Img;
    Ref<Button> help_btn;
    std::vector<Ref<Button>> m_Heads;
    std::optional<std::pair<int, float>> m_BossLine; // The boss and the wait that the line was written for.

    Ref<ClipPlayer> m_Animator;
    Ref<Button> Close_Btn;
};

} // namespace Pelcro

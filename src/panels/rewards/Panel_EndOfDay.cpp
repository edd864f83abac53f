/*
 * Fills the end-of-day report from the town's recent settlement and the present like rate. OnShow
 * writes the figures first, then reads the rate once and gives it to both the rating and the
 * decoration, so that title, face, banner and effects agree. The boss line is checked on every
 * update but rewritten only when its boss or its wait has changed. The endless tweens are gathered
 * in m_Decoration, which is cleared on hiding.
 */
#include "panels/rewards/Panel_EndOfDay.h"

#include "ads/AnalyticsMgr.h"
#include "data/Player.h"
#include "data/tables/ShopTables.h"
#include "engine/core/Numbers.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PieGraph.h"
#include "engine/ui/Text.h"
#include "foundation/ActionExtension.h"
#include "foundation/LanguageMgr.h"
#include "foundation/MusicMgr.h"
#include "foundation/assets/SpriteMgr.h"
#include "town/CDMgr.h"
#include "town/rules/BossRules.h"
#include "tutorial/TutorialMgr.h"

namespace Pelcro {
namespace {

constexpr TextKey kDay{25, 3};
constexpr TextKey kBestShop{25, 13};
constexpr TextKey kWorstShop{25, 14};
constexpr TextKey kBossComesIn{25, 32};
constexpr TextKey kBossIsHere{25, 46};

enum Face { kSadFace, kPlainFace, kHappyFace };
enum Banner { kBestBanner, kPlainBanner, kBadBanner };

// How a day is rated, from a favourable rate upwards.
struct Rating {
    // The lowest rate that still earns this row.
    float like;
    TextKey title;
    // Index of the boss shown for the row, and of its head in the box.
    int boss;
    Face face;
    Banner banner;
};

constexpr float kShiningFrom = 85;
constexpr float kGloomyBelow = 30;
// Keep the rows in falling order of rate, since the first one whose floor is met wins.
constexpr Rating kRatings[] = {
    {100, {25, 18}, 3, kHappyFace, kBestBanner},           {95, {25, 19}, 2, kHappyFace, kBestBanner},
    {kShiningFrom, {25, 20}, 1, kHappyFace, kBestBanner},  {70, {25, 21}, 0, kHappyFace, kPlainBanner},
    {kGloomyBelow, {25, 22}, 0, kPlainFace, kPlainBanner}, {0, {25, 23}, 0, kSadFace, kBadBanner},
};

constexpr float kLightTurnSeconds = 20;
constexpr float kStarTurnSeconds = 0.3f;
constexpr float kGloomRise = 35;

const Rating& RatingOf(float like)
{
    // A rate of 96 fails the 100 row and gets the 95 one; 84.9 falls through to the 70 row. A rate
    // below 0 meets no row and takes the last.
    const auto rating = std::ranges::find_if(kRatings, [like](const Rating& from) { return like >= from.like; });
    return rating != std::end(kRatings) ? *rating : *std::rbegin(kRatings);
}

std::string ShopName(int shopId)
{
    return LanguageMgr::GetTranstion(ShopLevelUp_Data::GetShopLevelUp_DataByID(shopId)->shopName);
}

std::string IncomeOf(const SettlementData& day, int shopId)
{
    const auto sales = day.GetShopSalesData(shopId);
    // A shop without a sales record that day gets an empty text, not a zero.
    return sales ? GetLongString(sales->m_Income) : "";
}

Tween Spin(Target object, float seconds)
{
    // The turn is relative and a full circle, so each loop ends where it began and the next goes
    // on without a jump.
    return TweenRotateBy(object, 360, seconds).Ease(Ease::Linear).Loops(Tween::kForever);
}

} // namespace

REGISTER_COMPONENT(Panel_EndOfDay);

void Panel_EndOfDay::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, Date_Text, IncomeValue_Text, ProfitValue_Text, GainBg_Obj, LossBg_Obj, m_PieChart);
    BIND(fields, BestIncomeName_Text, BestIncomeValue_Text, WorstIncomeName_Text, WorstIncomeValue_Text);
    BIND(fields, Title_Text, re_Text, Title_Img, iocn_Img, hpIocn, banners);
    BIND(fields, Light_Obj, Circle_Obj, ActiveTop_Obj, Nagative_Obj, NagativeStar0_Obj, NagativeStar1_Obj);
    BIND(fields, low_Text, Tips_Text, BossCD_Text, Head_Text, ImageVip_Obj, ImageBg_Obj, BossIocn_Img, help_btn,
         m_Heads);
    BIND(fields, m_Animator, Close_Btn);
}

void Panel_EndOfDay::OnInit()
{
    Listen(Close_Btn->Clicked, [this] { Confirm(); });
    Listen(help_btn->Clicked, [this] { ImageBg_Obj->SetActive(!ImageBg_Obj->IsActive()); });
    for (int boss = 0; boss < std::ssize(m_Heads); ++boss) {
        m_Heads[boss]->Object().Find("Portrait")->Get<Image>()->SetSprite(SpriteMgr::GetbossdaySpriteId(boss));
        // The index is captured by value, so each head keeps its own number after the loop has
        // moved on.
        Listen(m_Heads[boss]->Clicked, [this, boss] { SelectHead(boss); });
    }
}

void Panel_EndOfDay::OnShow()
{
    ShowFigures(CurrentTown().RecentSettlementData);
    if (mPanelData.Analytics) {
        ++Player().CostopenTimes;
        AnalyticsMgr::OnCostopen_TimesAnalytics();
    }
    if (mPanelData.MusicOn)
        PlaySound(Sounds::kEndOfDay);
    m_Animator->Play("Show");
    TutorialMgr::Instance().EndQuest();

    const float like = APPStaticFunction::GetBossLike();
    ShowRating(like);
    Decorate(like);
    ImageBg_Obj->SetActive(false);
    // Forgetting the last line forces a fresh one, even if boss and wait are the same as at the
    // last showing. It has to come after ShowRating, which sets the boss that goes with the rate:
    // a boss already in town then replaces that one.
    m_BossLine.reset();
    ShowBossLine();
}

// ---- The figures ----

std::string Panel_EndOfDay::TextAddSubControl(const BigInt& amount, std::string_view sign)
{
    return std::string(amount < 0 ? "" : sign) + GetLongString(amount);
}

void Panel_EndOfDay::ShowFigures(const SettlementData& day)
{
    Date_Text->SetText(LanguageMgr::GetTranstion(kDay, day.m_Date));
    const BigInt researchPercent(GetScienceAttId(ResearchKind::GoodsPrice));
    // The research percentage applies to the total only: 110 shows about a tenth more than was
    // recorded, while the two shop incomes below are shown as they stand.
    IncomeValue_Text->SetText(TextAddSubControl(day.m_Total.m_Income / 100 * researchPercent, "+"));

    const auto [best, worst] = day.BestAndWorstShops();
    BestIncomeName_Text->SetText(LanguageMgr::GetTranstion(kBestShop, ShopName(best)));
    BestIncomeValue_Text->SetText(IncomeOf(day, best));
    WorstIncomeName_Text->SetText(LanguageMgr::GetTranstion(kWorstShop, ShopName(worst)));
    WorstIncomeValue_Text->SetText(IncomeOf(day, worst));

    const BigInt profit = day.m_Total.m_Profit();
    // A profit of exactly zero counts as a gain, so one background is lit and never both.
    GainBg_Obj->SetActive(profit >= 0);
    LossBg_Obj->SetActive(profit < 0);
    ProfitValue_Text->SetText(TextAddSubControl(profit, "+"));
    ShowPie(day);
}

void Panel_EndOfDay::ShowPie(const SettlementData& day)
{
    const double total = day.m_Total.m_Profit().ToDouble();
    m_PieChart->Clear();
    for (const auto& [shopId, sales] : day.m_ShopSalesDataDictionary) {
        const double profit = sales.m_Profit().ToDouble();
        // A shop that made 50 of a total of 200 is labelled with 25 percent. Where some shops lost
        // money, a share can pass 100 percent or be negative. A total of zero has no shares, so
        // only the name is left.
        m_PieChart->AddSlice(profit, ShopName(shopId) + (total != 0 ? Format(" {0:P1}", profit / total) : ""));
    }
}

// ---- The rating ----

void Panel_EndOfDay::ShowRating(float like)
{
    const Rating& rating = RatingOf(like);
    Title_Text->SetText(LanguageMgr::GetTranstion(rating.title));
    Title_Img->SetSprite(At(banners, rating.banner));
    iocn_Img->SetSprite(At(hpIocn, rating.face));
    re_Text->SetText(Format("{0}%", ToInt(like)));

    // The first boss in the table sets the bar: from its likeMin upwards the picture shows, and
    // below it the low text instead.
    const bool drawsBoss = like >= static_cast<float>(Boss_Data::GetBoss_DataByIndex(0)->likeMin);
    ImageVip_Obj->SetActive(drawsBoss);
    low_Text->SetActive(!drawsBoss);
    ShowBoss(rating.boss);
    SelectHead(rating.boss);
}

void Panel_EndOfDay::Decorate(float like)
{
    // These limits are the ones the rating table uses, so the effects change along with the title:
    // exactly 85 shines, and exactly 30 is not yet gloomy.
    const bool shining = like >= kShiningFrom;
    const bool gloomy = like < kGloomyBelow;
    // Each object is set both ways, because the panel is shown again for other days and would keep
    // the state of the last one.
    for (const Ref<SceneObject>& shine : {Light_Obj, Circle_Obj, ActiveTop_Obj})
        shine->SetActive(shining);
    Nagative_Obj->SetActive(gloomy);

    if (shining)
        Spin(Light_Obj, kLightTurnSeconds).AddTo(m_Decoration);
    if (gloomy) {
        Spin(NagativeStar0_Obj, kStarTurnSeconds).AddTo(m_Decoration);
        Spin(NagativeStar1_Obj, kStarTurnSeconds).AddTo(m_Decoration);
        // Clearing the tween on hiding leaves the object wherever it had got to, so it is put back
        // before the rise of 35 and the return start again.
        Nagative_Obj->SetPosition({0, 0});
        TweenPosition(Nagative_Obj, {0, kGloomRise}, 1)
            .Ease(Ease::Linear)
            .Loops(Tween::kForever, LoopType::Yoyo)
            .AddTo(m_Decoration);
    }
}

// ---- The bosses ----

void Panel_EndOfDay::ShowBoss(int kind)
{
    Tips_Text->SetText(APPStaticFunction::dialogBoss(kind));
    BossIocn_Img->SetSprite(SpriteMgr::GetbossdaySpriteId(kind));
}

void Panel_EndOfDay::SelectHead(int kind)
{
    // Going through all the heads also clears the mark of the one chosen before.
    for (int boss = 0; boss < std::ssize(m_Heads); ++boss)
        m_Heads[boss]->Object().Find("Selected")->SetActive(boss == kind);
    Head_Text->SetText(APPStaticFunction::dialogBoss(kind));
}

void Panel_EndOfDay::ShowBossLine()
{
    const bool isHere = static_cast<bool>(APPStaticFunction::boss_Obj);
    // This pair stands for all that the line depends on. While no boss is here the id is kNoId and
    // the wait alone tells one text from the next.
    const std::pair<int, float> line{isHere ? APPStaticFunction::bossId : kNoId, CDMgr::GetCDNum(TimerName::kBoss)};
    // The new pair is stored and the old one compared in one step. An empty m_BossLine equals no
    // pair, so the first call after a showing writes the line.
    if (std::exchange(m_BossLine, line) == line)
        return;
    if (!isHere) {
        const std::string wait = ":<color=#54A249>" + CDMgr::OnCdText(TimerName::kBoss) + "</color>";
        // Until the bosses begin to come there is no timer, and no visit to promise.
        BossCD_Text->SetText(CDMgr::GetTimesCD(TimerName::kBoss) ? LanguageMgr::GetTranstion(kBossComesIn, wait) : "");
    } else if (APPStaticFunction::bossId != kNoId) {
        // Overrides the boss picture and tip chosen by the rate. A boss object whose id is still
        // kNoId leaves the texts alone; when the id is set, the pair differs and the line is
        // written.
        ShowBoss(APPStaticFunction::bossId);
        BossCD_Text->SetText(LanguageMgr::GetTranstion(kBossIsHere));
    }
}

} // namespace Pelcro

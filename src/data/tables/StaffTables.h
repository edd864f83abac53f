#pragma once

#include "data/Kinds.h"
#include "data/tables/Table.h"

// The tables of managers and research.
namespace Pelcro {

// One manager. The lists that end in Add, and serveCDMinus, give the step from s stars at element s.
struct Direct_Property {
    int id = 0;
    int ImgId = 0;
    std::string directName;
    int star = 0;             // Stars when obtained.
    NpcSkillType unbSkills{}; // The base skill, which keeps its starting strength.
    std::string powerDes;
    NpcSkillType SkillType{}; // The starred skill, which grows with training.
    int durable = 0;
    float salary = 0;
    float salaryMax = 0; // Added to the salary for each star.
    int expectSalaryAdd = 0;
    int IsJobTime = 0;
    double studyExpend = 0; // The base of the training price.
    int goldBonus = 0;      // In percent; 100 changes nothing.
    List<int> goldAdd;
    int offline = 0;
    List<int> offlineAdd;
    int online = 0;
    List<int> onlineAdd;
    int crit = 0;
    List<int> critAdd;
    int critDamage = 0; // What a critical sale pays, in percent.
    int buyDiamond = 0;
    int expendDurable = 0;
    int restoreDurable = 0;
    HiringPool refreshType{};
    int serveCD = 0; // A DirectServeCD id, as are the elements of serveCDMinus.
    List<int> serveCDMinus;
    // The other skills' strength at 0 to 5 stars.
    List<float> AddShopCapacity;
    List<float> AddShopNum;
    List<float> subBossCd;
    List<float> AddShopStorageCap;
    List<float> CarCd;

    FIELD_LIST(Direct_Property, id, ImgId, directName, star, unbSkills, powerDes, SkillType, durable, salary, salaryMax,
               expectSalaryAdd, IsJobTime, studyExpend, goldBonus, goldAdd, offline, offlineAdd, online, onlineAdd,
               crit, critAdd, critDamage, buyDiamond, expendDurable, restoreDurable, refreshType, serveCD, serveCDMinus,
               AddShopCapacity, AddShopNum, subBossCd, AddShopStorageCap, CarCd)
};
DECLARE_TABLE(Direct)

// One step of the service-time skill.
struct DirectServeCD_Property {
    int id = 0;
    std::string directTxt;
    float num = 0; // The percentage taken off the service time.

    FIELD_LIST(DirectServeCD_Property, id, directTxt, num)
};
DECLARE_TABLE(DirectServeCD)

// The price of reaching star `id`: (studyExpend + expGold) x id^mathPow x method.
struct NpcStudy_Property {
    int id = 0;
    double expGold = 0;
    double mathPow = 0;
    double method = 0;

    FIELD_LIST(NpcStudy_Property, id, expGold, mathPow, method)
};
DECLARE_TABLE(NpcStudy)

// One research item. Ids run from 0 without gaps.
struct Science_Property {
    int id = 0;
    int scieType = 0; // Its column, 1 to 3.
    ResearchKind addType{};
    std::string property; // The bonus, as a decimal number.
    std::string scienceName;
    std::string Des;
    std::string iocn;
    int isShow = 0;
    int timeCD = 0; // Seconds.
    ResearchCurrency resType{};
    int unlockLevel = 0; // The price, not a level.
    int awardId = 0;     // A ScienceAward id, or kNoId.
    int maxLv = 0;

    bool IsShown() const { return isShow == 1; }

    FIELD_LIST(Science_Property, id, scieType, addType, property, scienceName, Des, iocn, isShow, timeCD, resType,
               unlockLevel, awardId, maxLv)
};
DECLARE_TABLE(Science)

// The manager that a research item grants.
struct ScienceAward_Property {
    int id = 0;
    int type = 0;
    int awardNum = 0; // The manager's id.

    bool ShowsManagerCard() const { return type == 3; }

    FIELD_LIST(ScienceAward_Property, id, type, awardNum)
};
DECLARE_TABLE(ScienceAward)

} // namespace Pelcro

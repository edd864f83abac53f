#pragma once

#include "data/Kinds.h"
#include "data/tables/Table.h"

// The tables of tasks, events and their rewards.
namespace Pelcro {

struct Achievement_Property {
    int id = 0;
    std::string name;
    std::string describe;
    std::string stage; // Stages joined by '#'; each is "first_second_reward".
    Currency type{};
    AchieType iDtype{};
    int isShow = 0;

    bool IsShown() const { return isShow != 0; }

    FIELD_LIST(Achievement_Property, id, name, describe, stage, type, iDtype, isShow)
};
DECLARE_TABLE(Achievement)

// One company activity.
struct Activity_Property {
    int id = 0;
    ExpType Type{};
    float rewardNum = 0; // The reward, unless it is gold.
    BigInt rewardGold;   // A gold reward, in minutes of earnings.
    float time = 0;      // Seconds.
    int managersCount = 0;
    std::string describe;
    std::string name;
    float needGold = 0; // The cost, in minutes of earnings.

    FIELD_LIST(Activity_Property, id, Type, rewardNum, rewardGold, time, managersCount, describe, name, needGold)
};
DECLARE_TABLE(Activity)

struct Comic_Property {
    int id = 0;
    int hasSubtitle = 0;
    std::string subtitle;
    std::string comic;     // Page names joined by '_'.
    std::string comicText; // Text keys: pages joined by '_', and a page's lines by '|'.
    std::string resource;  // The sprite of picture pages.

    FIELD_LIST(Comic_Property, id, hasSubtitle, subtitle, comic, comicText, resource)
};
DECLARE_TABLE(Comic)

// One day of the sign-in week, from 0.
struct DailyLoginReward_Property {
    int id = 0;
    Currency type{};
    int number = 0;
    Currency resignType{};
    int resignNumber = 0;

    FIELD_LIST(DailyLoginReward_Property, id, type, number, resignType, resignNumber)
};
DECLARE_TABLE(DailyLoginReward)

// One daily task. Its id is the DailyCounter that it reads.
struct DailyTask_Property {
    int id = 0;
    std::string questName;
    int count = 0;
    int points = 0;
    int isShow = 0;
    List<int> mapList; // The towns that offer it, by id: those where it can be done.

    bool IsShown() const { return isShow != -1; }
    bool IsOfferedIn(int mapId) const { return mapList.Contains(mapId); }

    FIELD_LIST(DailyTask_Property, id, questName, count, points, isShow, mapList)
};
DECLARE_TABLE(DailyTask)

// One chest of the daily points.
struct DailyTaskReward_Property {
    int id = 0;
    int count = 0; // Points needed.
    int rewardDiamond = 0;
    int rewardGold = 0;

    FIELD_LIST(DailyTaskReward_Property, id, count, rewardDiamond, rewardGold)
};
DECLARE_TABLE(DailyTaskReward)

// One milestone of the sign-in bar.
struct LoginReward_Property {
    int id = 0;
    int count = 0; // Days needed.
    Currency type{};
    int number = 0;

    FIELD_LIST(LoginReward_Property, id, count, type, number)
};
DECLARE_TABLE(LoginReward)

// One document task.
struct TaskRandom_Property {
    int id = 0;
    float rate = 0;    // Its draw weight.
    int NumReward = 0; // How many different currencies it gives.
    // Draw weights and base amounts of the rewards and of the cost, by eToolType.
    List<float> awardTyep;
    List<float> awardNum;
    List<float> expendTyep;
    List<float> expendNum;
    std::string describe;
    std::string name;
    float CD = 0; // Seconds to type one character.
    // Draw weights and factors of the reward tiers.
    List<float> awardRand;
    List<float> awardTyepIn;
    int viewId = 0;

    FIELD_LIST(TaskRandom_Property, id, rate, NumReward, awardTyep, awardNum, expendTyep, expendNum, describe, name, CD,
               awardRand, awardTyepIn, viewId)
};
DECLARE_TABLE(TaskRandom)

// The document office at one player level.
struct TaskShopPre_Property {
    int id = 0;
    int shop = 0; // The place in its town of the shop that must be open first.
    BigInt neeDgold;
    int num = 0;    // The most documents it holds.
    int numAdd = 0; // Documents added by a level-up.
    int CD = 0;     // Seconds between two documents.

    FIELD_LIST(TaskShopPre_Property, id, shop, neeDgold, num, numAdd, CD)
};
DECLARE_TABLE(TaskShopPre)

// One main quest. Ids run from 0 without gaps.
struct TaskText_Property {
    int id = 0;
    int taskId = 0; // The quest that must be claimed first, or kNoId.
    std::string name;
    std::string describe;
    std::string receive;
    TaskType taskType{};
    int isOpen = 0;
    List<int> need; // The target, then the threshold that some types use.
    int repeat = 0; // The number in the title; 0 for none.
    std::string iocn;
    ExpType typeAward{};
    float awardNum = 0;
    int lvShow = 0;

    bool IsListed() const { return isOpen != -1; }

    FIELD_LIST(TaskText_Property, id, taskId, name, describe, receive, taskType, isOpen, need, repeat, iocn, typeAward,
               awardNum, lvShow)
};
DECLARE_TABLE(TaskText)

// One sector of the lucky wheel.
struct Turntable_Property {
    int id = 0;
    ExpType tyep{};
    int num = 0;
    int rate = 0; // Its draw weight.

    FIELD_LIST(Turntable_Property, id, tyep, num, rate)
};
DECLARE_TABLE(Turntable)

// The investment offer, in row 0.
struct Invest_Property {
    int id = 0;
    int rewardtype = 0;
    int number = 0; // Minutes of earnings.

    FIELD_LIST(Invest_Property, id, rewardtype, number)
};
DECLARE_TABLE(Invest)

} // namespace Pelcro

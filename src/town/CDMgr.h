#pragma once

#include "data/save/CDItme.h"
#include "data/save/TimerName.h"
#include "foundation/Singleton.h"

namespace Pelcro {

// The player's named timers, which lose one second about once a second, in whichever town. See TimerName.h.
// Every operation on a name that has no timer is harmless.
class CDMgr : public Singleton<CDMgr> {
public:
    // What GetCDNum reads for a name that has no timer.
    static constexpr float kNoTimer = -1;

    // Takes the time spent away off the timers that run while the game is closed, and starts the countdown.
    void Init();

    // Creating. A timer that exists is left as it is. `isOffcd` makes it run while the game is closed.
    static CDItme& AddTimesCD(const std::string& cdName, int cdNum, bool isOffcd);
    static CDItme& AddTimesCD(const std::string& cdName, int cdNum, int Id, bool isOffcd);

    // Reading. GetCDNum is the seconds left, to read or to watch; OnCdText is the same as "01:02:05".
    static Found<CDItme> GetTimesCD(const std::string& cdName);
    static const Observable<float>& GetCDNum(const std::string& cdName);
    static bool IsRunning(const std::string& cdName) { return GetCDNum(cdName) > 0; }
    static std::string OnCdText(const std::string& cdName);

    // Changing. OnCdReset goes back to the length that the timer was created with.
    static Found<CDItme> AddCDLength(const std::string& cdName, float addCd);
    static void OnCDReduce(const std::string& cdName, float cd);
    static void OnCDReduce(const std::string& cdName, TimeSpan cd);
    static void OnCDReduce(const std::string& cdName, DateTime since);
    static void OnTimesCDZero(const std::string& cdName);
    static void OnCdReset(const std::string& cdName);
    static void SetPaused(const std::string& cdName, bool paused);

    // Timers that go by a number instead.
    static CDAll& Add_AllCD(int id, float Cd, bool OffTimesCD, bool Remove);
    static CDAll& Add_AllCDLength(int id, int addCd);
    static float Get_AllCD(int id);
    static void On_CDReduce(int id, float cd);

private:
    void OnUpdate() override;
    void IsCdControl();

    bool m_Inited = false;
    float timer = 0;
};

} // namespace Pelcro

#pragma once

#include "data/save/TaskRecords.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace Pelcro {

// One row of the daily tasks.
class TaskDay_obj : public Component {
public:
    std::shared_ptr<TaskDayData> TaskDay;

    // Binds the row to today's record of a task, which it makes if need be, and reads the task's counter.
    void MyObjShow(int id);

    // Its buttons: go, and claim.
    void TaskDoBtn();
    void TaskGetBtn();
    void SaMin();

    void Describe(Fields& fields) override;

private:
    bool IsIn(DailyTaskState state) const;
    void ShowProgress(int count);
    void ShowState(DailyTaskState state);

    List<Ref<SceneObject>> m_Pictures; // By task id.
    Ref<SceneObject> taskIocn_Img, taskdo_Obj, Com_Obj, ImageOk;
    Ref<Text> taskNum_Textpro, Name_Textpro, barTx_Textpro, taskGet_Textpro;
    Ref<Image> bar_Img;
    Ref<Button> taskGet_Btn;
    Subscriptions m_RecordWatches;
};

} // namespace Pelcro

#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

#include <any>

namespace engine {
class Button;
}

namespace Pelcro {

enum class UILevel { WorldToScreen, Effect, Top, View, Dialog, Guide, Tips };

// What showing a panel does to those that are showing already.
enum class UIShowMode { DoNothing, HideAll, HideAllExceptTop };

// The record that a panel is shown with, on its way through the framework. It may be empty.
using UIDataBase = std::any;

// The component at the top of a panel's template, whose name and bundle are the class's name in lower case.
// A panel is made when it is first shown, and from then on only activated and deactivated: see UIMgr.
class UIBase : public Component {
public:
    UIShowMode showMode = UIShowMode::DoNothing;
    UILevel uiLevel = UILevel::View;

    // For the framework, and for a panel that shows another as one of its pages.
    void Show(const UIDataBase& data = {});
    void PreLoad();
    void Hide(const Action& action = {});
    bool IsHiding() const { return m_Hiding; }

    // Hides this panel as UIMgr::HideUI does. A template can wire it: onClick="Close".
    void Close();
    // Closes this panel, with a click, whenever the button is tapped.
    void CloseOnTap(const Ref<Button>& button);

    // Swallows every touch for a while and then acts, as a guide does while its panel settles. Hiding the panel
    // meanwhile drops the action and ends the block.
    void BlockClicksThen(float seconds, Action action);

    // An override must call this too.
    void Describe(Fields& fields) override;

protected:
    // OnInit runs once, before the first of the others.
    virtual void OnInit() {}
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void OnPreLoad() {}

private:
    void OnCreate() final { OnInit(); }
    virtual void Receive(const UIDataBase&) {}
    void ReleaseClickBlock();

    bool m_HoldsClickBlock = false;
    bool m_Hiding = false;
};

// A panel that is shown with a record, a plain struct: class Panel_EndOfDay : public PanelWith<Panel_EndOfDayData>.
template <class Record>
class PanelWith : public UIBase {
public:
    using Data = Record;

protected:
    // Whether the latest show brought a record. One that did not leaves the previous record in place.
    bool WasGivenData() const { return m_WasGivenData; }

    Record mPanelData{};

private:
    void Receive(const UIDataBase& data) final
    {
        const Record* record = std::any_cast<Record>(&data);
        m_WasGivenData = record != nullptr;
        if (record)
            mPanelData = *record;
    }

    bool m_WasGivenData = false;
};

} // namespace Pelcro

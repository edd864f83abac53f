#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/List.h"
#include "foundation/ui/UIBase.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace Pelcro {

class SignInProgressIcon;
class SigninItem;

// The sign-in calendar: one reward for each day of play, in cycles of seven. Days that are not played are skipped.
class Panel_SignIn : public UIBase {
public:
    // Closes the bubbles of all milestones but one.
    void HideOthers(int index);
    // Replaces the week's items by a month of copies of the first.
    void CreatSignInItems();

    void Describe(Fields& fields) override;

private:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void ShowTotal(int daysSigned);
    void FindDueDay();
    void Sign();

    List<Ref<SigninItem>> m_SigninItemList; // In the order of the days.
    List<Ref<SignInProgressIcon>> m_SignInProgress;
    Ref<SigninItem> m_SigninItem;
    Ref<SceneObject> SignInItemRoot_Trans;
    Ref<Text> Total_Text, SignIn_Text;
    Ref<Image> Progress_Img;
    Ref<Button> SignIn_Btn, Close_Btn;

    bool isSingle = false; // A day is due,
    DateTime curSing;      // and this is its key.
};

} // namespace Pelcro

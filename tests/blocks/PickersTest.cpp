/*
 * Opens the slider and pack dialogs through TipManager, presses their buttons by name and checks
 * what the confirm button hands to the callback.
 */
#include "app/ui/TipManager.h"
#include "blocks/editor/GetBagVal.h"
#include "blocks/editor/GetValueOnSliderScript.h"
#include "harness/AppRig.h"

#include <gtest/gtest.h>

namespace vorn {
namespace {

struct PickersTest : testing::Test, AppRig {
    PickersTest() { Launch(Window::None); }
};

TEST_F(PickersTest, TheValueStaysWithinItsRange)
{
    // The 200 presses exceed the 170 steps at most from 0 to either end, so the value must stop
    // there. "Other" changes nothing, which shows that a start of 500 is itself cut to 40.
    for (const auto& [start, button, expected] :
         {std::tuple{0, "SubBtn", -170}, {0, "AddBtn", 40}, {500, "Other", 40}, {-7, "Other", -7}}) {
        // Lies outside the range, so a callback that never came cannot pass for a result.
        int chosen = 999;
        auto* picker = static_cast<GetValueOnSliderScript*>(
            TipManager::Instance().OpenGetValuePlane({{-170, 40}, start, [&](int value) { chosen = value; }}));
        for (int press = 0; press < 200; ++press)
            picker->BtnClick(button);
        picker->BtnClick("ConfirmButton");
        EXPECT_EQ(chosen, expected);
        EXPECT_TRUE(picker->IsDestroyed());
    }
}

TEST_F(PickersTest, ThePackKeepsEveryByteThatIsNotEdited)
{
    struct Case {
        Bytes current;
        QString shownColor;
        QString pressedColor;
        Bytes expected;
    };
    // Only bytes 2 to 4 hold the color. An unknown one such as 1, 2, 3 shows no button and
    // survives; "NoneBtn" zeroes those three and leaves the last 250; a pack of one byte is filled
    // up to six.
    const Case cases[] = {
        {{250, 70, 206, 17, 38, 0}, "RedBtn", "", {250, 70, 206, 17, 38, 0}},
        {{1, 200, 1, 2, 3, 9}, "", "", {1, 200, 1, 2, 3, 9}},
        {{0, 5, 250, 250, 250, 250}, "WhiteBtn", "NoneBtn", {0, 5, 0, 0, 0, 250}},
        {{250}, "NoneBtn", "BlueBtn", {250, 0, 0, 141, 202, 0}},
    };
    for (const Case& test : cases) {
        Bytes chosen;
        auto* dialog = static_cast<GetBagVal*>(
            TipManager::Instance().OpenGetBagValPanel({[&](const Bytes& data) { chosen = data; }, test.current}));
        auto* colors = dialog->property("lightColors").value<Radio_Btns*>();
        EXPECT_EQ(colors->Chosen(), test.shownColor);
        colors->ChooseBtn(test.pressedColor);
        dialog->BtnClick("ConfirmButton");
        EXPECT_EQ(chosen, test.expected);
    }
}

} // namespace
} // namespace vorn

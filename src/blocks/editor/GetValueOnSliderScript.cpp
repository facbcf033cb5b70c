/*
 * Holds one whole number within the request's range and gives it to the callback on ConfirmButton.
 * The opening value and both step buttons go through Slide, which clamps, so a step past either
 * end changes nothing.
 */
#include "blocks/editor/GetValueOnSliderScript.h"

#include "app/ui/TipManager.h"

namespace vorn {

void GetValueOnSliderScript::Open(ValueRequest request)
{
    TipManager::Instance().AddDisConnectDestory(this);
    ResultValue = std::move(request.onChosen);
    SetMinimum(request.range.Min);
    SetMaximum(request.range.Max);
    // The range has to be set first, since Slide clamps to it: a start of 120 in 0 to 100 opens at
    // 100.
    Slide(request.startValue);
    SetTitle(request.title);
    SetTips(request.tips);
}

void GetValueOnSliderScript::BtnClick(const QString& name)
{
    if (name == "AddBtn")
        Slide(Value() + 1);
    else if (name == "SubBtn")
        Slide(Value() - 1);
    if (name == "ConfirmButton" && ResultValue)
        ResultValue(Value());
    if (name == "ConfirmButton" || name == "CancelButton")
        Close();
}

} // namespace vorn

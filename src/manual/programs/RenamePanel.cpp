/*
 * Checks the typed name and passes it to the OK callback; a refused name brings a message and
 * leaves the dialog open.
 */
#include "manual/programs/RenamePanel.h"

#include "app/ui/TipManager.h"

namespace vorn {

void RenamePanel::Init(const QString& title, const QString& defaultName, NameHandler okCall,
                       std::function<void()> cancelCall, const QString& confirmText)
{
    InitDialog(title, confirmText, std::move(cancelCall));
    SetInputName(defaultName);
    OkCall = std::move(okCall);
}

bool RenamePanel::GetHaveLimit(const QString& name)
{
    constexpr QStringView Punctuation = u"!\"#$%&()*+,-./:;<=>?@[\\]^_`{|}~’·～！￥…（）—《》？：“”【】、；‘，。";
    // A character outside the basic plane is stored as two surrogates, so looking at single units
    // finds it. "Run 2" passes, as spaces aren't listed; "a-b" and an emoji don't.
    return std::ranges::any_of(name, [&](QChar unit) {
        return Punctuation.contains(unit) || unit.isSurrogate() || unit == QChar::ReplacementCharacter;
    });
}

void RenamePanel::Confirm()
{
    if (InputName().isEmpty())
        Toast("TIP_Rename_Uncorrect");
    else if (GetHaveLimit(InputName()))
        Toast("TEXT_RP_Filter");
    else if (const NameHandler call = OkCall)
        call(InputName());
}

} // namespace vorn

/*
 * Has every overlay apply the safe area again whenever `RectChangeEvent` fires.
 */
#include "app/ui/Overlay.h"

#include "app/ui/UIManager.h"

namespace vorn {

Overlay::Overlay(QObject* parent) : View(parent)
{
    Listen(UIManager::Instance().RectChangeEvent, &View::ApplySafeArea);
}

} // namespace vorn

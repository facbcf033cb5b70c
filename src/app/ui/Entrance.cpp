/*
 * Looks for an Entrance on the item itself, then on its parents upwards, without ever creating
 * one.
 */
#include "app/ui/Entrance.h"

namespace vorn {

Entrance* Entrance::Of(const QQuickItem* item)
{
    for (; item; item = item->parentItem()) {
        if (auto* entrance = qobject_cast<Entrance*>(qmlAttachedPropertiesObject<Entrance>(item, false)))
            return entrance;
    }
    return nullptr;
}

} // namespace vorn

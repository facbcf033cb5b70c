#pragma once

#include "engine/Routine.h"

#include <QString>

namespace vorn {

struct TextAsset {
    QString name;
    QString text;
};

/// Loads a built-in text by its address, over the next frame. Dropping the result releases it.
Task<std::optional<TextAsset>> LoadTextAsset(QString address);

} // namespace vorn

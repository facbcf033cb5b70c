#pragma once

#include "engine/Bytes.h"
#include "records/Joints.h"

#include <QStringList>

#include <functional>
#include <optional>

namespace vorn {

// What the overlays with many arguments are opened with.

struct ValueRequest {
    ValueRange range;
    int startValue = 0;
    std::function<void(int)> onChosen;
    QString title;
    QString leftHint;
    QString rightHint;
    QString tips;
};

struct BagValueRequest {
    std::function<void(const Bytes&)> onChosen;
    Bytes current;
    std::optional<Bytes> target;
};

struct TutorialStep {
    /// Names of items of the screen: the one to light up, and the one that the bubble's tip touches.
    QString highlightArea;
    QString bubbleAnchor;
    QString textKey;
    /// The text runs to the right of its anchor, not to the left.
    bool useLeftBubble = false;
};

struct TutorialRequest {
    enum class Advance { TapAnywhere, TapHighlight };

    std::vector<TutorialStep> steps;
    /// Called with each step's index before it is shown, and with the number of steps at the end.
    std::function<void(int)> onStep;
    Advance advance = Advance::TapAnywhere;
};

struct NotificationModel {
    QString name;
    QString tips_text;
    QString image_oss_id;
    QString description;
    QString jump_url;
    QString image_url;
};

} // namespace vorn

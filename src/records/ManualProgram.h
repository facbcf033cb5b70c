#pragma once

#include "records/Joints.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <optional>
#include <vector>

namespace vorn {

struct ManualACData {
    /// Offsets from the robot's reference pose, one per joint slot.
    Pose JointData{};
    /// The thumbnail, as PNG.
    QByteArray PicData;

    bool operator==(const ManualACData&) const = default;
};

/// A saved manual program. Its file spells out every byte of every picture as a number, so it is read and written
/// as a stream: a tree of those numbers would take many times the file's size.
struct ManulDataInfo {
    enum class Pictures { Keep, Skip };

    QString BgAudioKey;
    std::vector<ManualACData> ManualSaveInfo;

    /// Nothing if the text is damaged. A pose with fewer values than slots is padded with zeros and one with more
    /// is cut, as the editor has always loaded them; a pose without values, or with one that no difference of two
    /// bytes gives, is damage.
    static std::optional<ManulDataInfo> FromJson(QByteArrayView text, Pictures pictures = Pictures::Keep);
    static std::optional<ManulDataInfo> FromJson(QIODevice& file, Pictures pictures = Pictures::Keep);
    QByteArray ToJson() const;

    bool operator==(const ManulDataInfo&) const = default;
};

} // namespace vorn

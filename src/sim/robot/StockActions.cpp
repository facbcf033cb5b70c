/*
 * Computes the robot's ready-made actions instead of storing them. Each is a run of sine-shaped
 * poses that depends only on a seed and a length, so the same file comes out every time. Stock
 * files take their seed from their place in the lists, offered actions add 40 to their number.
 */
#include "sim/robot/StockActions.h"

#include "link/ActionData.h"

#include <cmath>

namespace vorn {
namespace {

/// A sway of all joints, different for each seed, that ends at rest.
Bytes Sway(int seed, int poseCount)
{
    ActionData data;
    // Leaves room for the rest pose: a count of 1 gives that pose alone, as for Reset.sh.
    for (int step = 1; step < poseCount; ++step) {
        Pose pose{};
        for (int joint = 0; joint < PosableJointCount; ++joint)
            pose[joint] = qRound(18 * std::sin(seed + step * 1.9 + joint * (seed % 5 + 1)));
        data.Append(pose, 60);
    }
    data.Append(Pose{}, 60);
    return data.Data();
}

} // namespace

std::map<QString, Bytes> StockActionFiles()
{
    const QStringList land{"Attack",  "Brandish_Sword", "Dance", "Elite_Squad", "Hello", "Mission_Complete",
                           "Starlog", "Victory",        "你好",  "挥剑",        "跳舞"};
    const QStringList rack{"Accelarating", "Short_Flight", "Terrain", "To_the_Rim", "全速前进"};

    std::map<QString, Bytes> files{{"Action/Hello.sh", Sway(0, 4)}, {"SysAction/Reset.sh", Sway(0, 1)}};
    const auto add = [&](const QString& folder, const QStringList& names) {
        for (const QString& name : names) {
            // Two files are there already, so Attack gets seed 2 and 5 + 2 % 4 = 7 poses. A name
            // put in the middle changes the seeds, and so the moves, of those after it.
            const int seed = static_cast<int>(files.size());
            files[folder + name + ".sh"] = Sway(seed, 5 + seed % 4);
        }
    };
    add("Action/land/", land);
    add("Action/rack/", rack);
    return files;
}

Bytes OfferedAction(int number)
{
    return Sway(40 + number, 8);
}

Bytes StockHandAction(int number)
{
    return Sway(number, 3);
}

} // namespace vorn

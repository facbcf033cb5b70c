#pragma once

#include "records/JsonHelper.h"
#include "records/RobotActionModel.h"

namespace vorn {

struct FileInfoData {
    QString fileName;
    /// 0 for a flight program, otherwise a ground program.
    int actionType = 0;

    ActionType Type() const { return actionType == 0 ? ActionType::Rack : ActionType::Land; }

    static void Fields(auto& self, auto&& field)
    {
        field("fileName", self.fileName);
        field("actionType", self.actionType);
    }
};

/// The index of the saved programs, by key.
struct FileDic {
    KeyedList<FileInfoData> BlockFileDic;
    KeyedList<FileInfoData> ManualFileDic;

    static void Fields(auto& self, auto&& field)
    {
        field("BlockFileDic", self.BlockFileDic);
        field("ManualFileDic", self.ManualFileDic);
    }
};

} // namespace vorn

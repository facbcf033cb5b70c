/*
 * Tells which accessories an action needs, from one constant table that gives its Chinese name,
 * its English name and a mask of part flags. Each language gets its own hash, built from the table
 * on first use, and PartsOf picks one by the service's region. IconNames then turns a mask into
 * the icon names to display.
 */
#include "actions/library/ActionPartData.h"

#include "app/AppConfig.h"

namespace vorn::ActionPartData {
namespace {

using enum PartType;

struct Entry {
    const char* chinese;
    const char* english;
    PartType parts;
};

// The names are lookup keys, so they must match the action's name exactly. If a name occurred
// twice in one column, the later row would win.
constexpr Entry Actions[]{
    {"任务日志", "Starlog", None},
    {"与你同在", "Together", None},
    {"全速前进", "Accelarating", Packsack},
    {"自言自语", "Narrating", None},
    {"挥剑", "Brandish_Sword", Packsack | KnifeRight},
    {"飞向外缘", "To_the_Rim", LeftFinger},
    {"你确定吗", "Sure", None},
    {"小芬恩", "Fenn", None},
    {"取笑", "Mocking", None},
    {"扫描地形", "Terrain", Packsack},
    {"菜鸟", "Rookie", RightPalm},
    {"星域总署", "Astral_Bureau", None},
    {"去哪", "Where_Go", Packsack},
    {"使命", "Mission", None},
    {"任务完成", "Mission_Complete", LeftBox | RightBox | Fenn},
    {"佩尔", "Pell", RightPalm},
    {"训练", "Train", None},
    {"挑战", "Challenge", Packsack},
    {"侦测环境", "Detect", Packsack},
    {"永不放弃", "Never_Give_Up", None},
    {"准备好了", "Ready", None},
    {"你好", "Hello", RightPalm},
    {"自我介绍", "Introduce", RightPalm},
    {"你会什么", "Cando", None},
    {"开火", "Open_fire", Packsack | GunRight},
    {"攻击", "Attack", Packsack | LeftFinger | LaserRifleLeft},
    {"防御", "Defense", None},
    {"胜利", "Victory", None},
    {"秀一秀", "Show", None},
    {"跳舞", "Dance", None},
    {"飞向外缘_2", "To_the_Rim_2", LeftFinger},
    {"捣乱", "Spoiler", None},
    {"卡拉尔", "Krall", GunRight},
    {"短暂的飞行", "Short_Flight", None},
    {"标配枪", "Standard_Blaster", GunRight},
    {"修理飞船", "Repair_Ship", Packsack | RightPalm},
    {"任务结束了", "Mission_Over", None},
    {"害怕太空", "Afraid_Space", Packsack | RightPalm},
    {"精英小队", "Elite_Squad", LeftPalm | RightPalm},
    {"敬畏警服", "Respect_Suit", Packsack},
    {"忘了带猫", "Forgot_My_Cat", Fenn},
};

// The order here is the order of the icons. A flag that is absent from this array yields no icon.
constexpr std::pair<PartType, const char*> IconOrder[]{
    {GunLeft, "GunLeft"},
    {GunRight, "GunRight"},
    {KnifeLeft, "KnifeLeft"},
    {KnifeRight, "KnifeRight"},
    {LaserRifleLeft, "LaserRifleLeft"},
    {LaserRifleRight, "LaserRifleRight"},
    {LeftBox, "LeftBox"},
    {LeftFinger, "LeftFinger"},
    {LeftPalm, "LeftPalm"},
    {Packsack, "Packsack"},
    {RightBox, "RightBox"},
    {RightFinger, "RightFinger"},
    {RightPalm, "RightPalm"},
    {Fenn, "Fenn"},
};

// The member pointer selects the column that becomes the key, so both hashes come from the same
// rows and cannot disagree about the parts.
QHash<QString, PartType> KeyedBy(const char* Entry::*name)
{
    QHash<QString, PartType> table;
    for (const Entry& action : Actions)
        table.insert(action.*name, action.parts);
    return table;
}

} // namespace

const QHash<QString, PartType>& CHPartDic()
{
    // Built once, on the first call, so the returned reference stays valid until the program ends.
    static const auto table = KeyedBy(&Entry::chinese);
    return table;
}

const QHash<QString, PartType>& ENPartDic()
{
    static const auto table = KeyedBy(&Entry::english);
    return table;
}

PartType PartsOf(const QString& actionName)
{
    // A name that the region's table lacks counts as needing no accessories.
    return (AppConfig::Instance().IsChineseService() ? CHPartDic() : ENPartDic()).value(actionName, None);
}

QStringList IconNames(PartType mask)
{
    QStringList names;
    for (const auto& [flag, name] : IconOrder) {
        // A flag is in the mask if adding it changes nothing. Packsack | KnifeRight gives
        // "KnifeRight", "Packsack", in the order of IconOrder.
        if ((mask | flag) == mask)
            names.append(name);
    }
    return names;
}

} // namespace vorn::ActionPartData

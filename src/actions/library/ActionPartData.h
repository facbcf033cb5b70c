#pragma once

#include "records/PartType.h"

#include <QHash>
#include <QStringList>

/// Which accessories each of the maker's actions needs.
namespace vorn::ActionPartData {

const QHash<QString, PartType>& CHPartDic();
const QHash<QString, PartType>& ENPartDic();

/// By the table of the service's region.
PartType PartsOf(const QString& actionName);
/// The names of the mask's flags, in the order in which their icons are shown.
QStringList IconNames(PartType mask);

} // namespace vorn::ActionPartData

#pragma once

#include "engine/AppWide.h"
#include "engine/Behaviour.h"

namespace vorn {

/// An app-wide owner for routines that must outlive whoever starts them.
template <class Host>
class BasicRoutineHost : public Behaviour, public AppWide<Host> {
public:
    static void Run(Routine routine) { Host::Instance().StartRoutine(RunWrapped(std::move(routine))); }
    static Routine RunWrapped(Routine routine) { co_await routine; }
};

class RoutineHost : public BasicRoutineHost<RoutineHost> {};

/// A second host, whose routines are apart from the first one's.
class RoutineHelper : public BasicRoutineHost<RoutineHelper> {};

} // namespace vorn

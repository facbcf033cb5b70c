#pragma once

#include "harness/AppRig.h"
#include "support/LogSpy.h"

#include <gmock/gmock.h>

namespace vorn {

/// The app on its home screen, without a window.
class Shell : public testing::Test, public AppRig {
public:
    Shell() { Launch(Window::None); }

    LogSpy log;
};

} // namespace vorn

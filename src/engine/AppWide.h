#pragma once

#include <QtGlobal>

namespace vorn {

/// Gives `T::Instance()` to a class of which the application owns exactly one object.
template <class T>
class AppWide {
public:
    static T& Instance()
    {
        Q_ASSERT(s_instance);
        return static_cast<T&>(*s_instance);
    }
    static bool Exists() { return s_instance != nullptr; }

protected:
    AppWide()
    {
        Q_ASSERT(!s_instance);
        s_instance = this;
    }
    ~AppWide() { s_instance = nullptr; }

private:
    Q_DISABLE_COPY_MOVE(AppWide)

    static inline AppWide* s_instance = nullptr;
};

} // namespace vorn

#pragma once

#include <QObject>

/// State that C++ decides and QML only reads: the property `name`, the getter `Name()`, the protected setter
/// `SetName()` and the signal `nameChanged()`. Goes with the Q_PROPERTY lines at the top of a class.
#define VORN_PROPERTY(Type, name, Name, initial)                                                                       \
    Q_PROPERTY(Type name READ Name NOTIFY name##Changed)                                                               \
public:                                                                                                                \
    Type Name() const                                                                                                  \
    {                                                                                                                  \
        return m_##name;                                                                                               \
    }                                                                                                                  \
    Q_SIGNAL void name##Changed();                                                                                     \
                                                                                                                       \
protected:                                                                                                             \
    void Set##Name(Type value)                                                                                         \
    {                                                                                                                  \
        if (m_##name == value)                                                                                         \
            return;                                                                                                    \
        m_##name = std::move(value);                                                                                   \
        emit name##Changed();                                                                                          \
    }                                                                                                                  \
                                                                                                                       \
private:                                                                                                               \
    Type m_##name = initial;

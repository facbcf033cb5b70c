#pragma once

#include <QObject>

/// State that C++ decides and QML only reads: the property `name`, the getter `Name()`, the protected setter
/// `SetName()` and the signal `nameChanged()`, over the field `m_name`. Goes with the Q_PROPERTY lines at the top of a
/// class.
#define VORN_PROPERTY(Type, name, Name, initial) VORN_PROPERTY_IN(Type, name, Name, m_##name, initial)

/// The same over `field`, for a field not called `m_<name>` (one that keeps the name it was designed with).
#define VORN_PROPERTY_IN(Type, name, Name, field, initial)                                                             \
    Q_PROPERTY(Type name READ Name NOTIFY name##Changed)                                                               \
public:                                                                                                                \
    Type Name() const                                                                                                  \
    {                                                                                                                  \
        return field;                                                                                                  \
    }                                                                                                                  \
    Q_SIGNAL void name##Changed();                                                                                     \
                                                                                                                       \
protected:                                                                                                             \
    void Set##Name(Type value)                                                                                         \
    {                                                                                                                  \
        if (field == value)                                                                                            \
            return;                                                                                                    \
        field = std::move(value);                                                                                      \
        emit name##Changed();                                                                                          \
    }                                                                                                                  \
                                                                                                                       \
private:                                                                                                               \
    Type field = initial;

#pragma once

#include <QMetaEnum>

#include <optional>

namespace vorn::ExtensionClass {

/// The member of exactly that name, or the value that a text of decimal digits gives.
template <class Enum>
std::optional<Enum> ToEnum(const QString& text)
{
    bool ok = false;
    int value = text.toInt(&ok);
    if (!ok)
        value = QMetaEnum::fromType<Enum>().keyToValue(text.toUtf8().constData(), &ok);
    return ok ? std::optional(static_cast<Enum>(value)) : std::nullopt;
}

} // namespace vorn::ExtensionClass

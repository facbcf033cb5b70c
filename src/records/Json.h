#pragma once

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace vorn {

/// Keeps its keys in order, as our files and requests do.
using Json = nlohmann::ordered_json;

enum class JsonStyle { Indented, Compact };

/// Nothing if the text is not JSON, or is nested absurdly deep.
std::optional<Json> ParseJson(QByteArrayView text);
QByteArray DumpJson(const Json& value, JsonStyle style = JsonStyle::Indented);

/// The member of that name, or null if there is none or `object` is no object.
const Json& Member(const Json& object, const char* name);
/// A string as it is, a number in decimal, anything else as the empty text.
QString AsText(const Json& value);

} // namespace vorn

template <>
struct nlohmann::adl_serializer<QString> {
    static void to_json(vorn::Json& json, const QString& text) { json = text.toStdString(); }
};

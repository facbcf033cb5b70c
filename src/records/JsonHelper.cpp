/*
 * Reads single JSON values for the record templates in the header and finds members by name. A
 * Read that returns false may already have changed its value.
 */
#include "records/JsonHelper.h"

#include <cmath>
#include <limits>

namespace vorn {

const Json& JsonHelper::FindIgnoringCase(const Json& object, const char* name)
{
    // An exact match wins; otherwise the first member that differs only in case is taken.
    if (object.is_object() && !object.contains(name)) {
        for (auto member = object.begin(); member != object.end(); ++member) {
            if (qstricmp(member.key().c_str(), name) == 0)
                return *member;
        }
    }
    return Member(object, name);
}

// Peers are loose about kinds, so a number may come as text and a flag as a number.

std::optional<qint64> JsonHelper::ReadInteger(const Json& json)
{
    // Unsigned numbers go through text, so one too big for qint64 fails instead of turning
    // negative.
    if (json.is_number_integer() && !json.is_number_unsigned())
        return json.get<qint64>();
    bool ok = false;
    const qint64 number = AsText(json).toLongLong(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

bool JsonHelper::Read(const Json& json, bool& value)
{
    value = json.is_boolean() ? json.get<bool>() : json != 0;
    return json.is_boolean() || json.is_number();
}

bool JsonHelper::Read(const Json& json, float& value)
{
    // Checked as a double, before narrowing.
    if (!json.is_number() || std::abs(json.get<double>()) > std::numeric_limits<float>::max())
        return false;
    value = json.get<float>();
    return true;
}

bool JsonHelper::Read(const Json& json, QString& value)
{
    value = AsText(json);
    return json.is_string() || json.is_number();
}

} // namespace vorn

/*
 * Wraps the JSON library so that bad text gives nothing instead of an exception, and a missing
 * member gives null. ParseJson measures the nesting first and builds the tree only if that passes.
 */
#include "records/Json.h"

namespace vorn {
namespace {

// Copying and printing a tree recurse, so its depth has to be bounded before it is built.
bool IsShallow(QByteArrayView text)
{
    constexpr int MaxDepth = 64;
    int depth = 0;
    // Brackets inside strings don't count, and a backslash there skips the next character, so an
    // escaped quote doesn't end the string.
    bool inString = false;
    for (qsizetype i = 0; i < text.size() && depth <= MaxDepth; ++i) {
        const char c = text[i];
        if (c == '"')
            inString = !inString;
        else if (inString)
            i += c == '\\';
        else
            depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    }
    return depth <= MaxDepth;
}

} // namespace

std::optional<Json> ParseJson(QByteArrayView text)
{
    if (!IsShallow(text))
        return std::nullopt;
    Json value = Json::parse(text.begin(), text.end(), nullptr, false);
    if (value.is_discarded())
        return std::nullopt;
    return value;
}

QByteArray DumpJson(const Json& value, JsonStyle style)
{
    const int indent = style == JsonStyle::Indented ? 2 : -1;
    return QByteArray::fromStdString(value.dump(indent, ' ', false, Json::error_handler_t::replace));
}

const Json& Member(const Json& object, const char* name)
{
    // Static, because the caller gets a reference that has to outlive this call.
    static const Json none;
    const auto found = object.find(name);
    return found != object.end() ? *found : none;
}

QString AsText(const Json& value)
{
    if (value.is_string())
        return QString::fromStdString(value.get_ref<const std::string&>());
    return value.is_number() ? QString::fromStdString(value.dump()) : QString();
}

} // namespace vorn

/*
 * Reads fields out of a request and builds the JSON replies. Text looks in the form's parts first
 * and then in the JSON body, so a route need not know which kind it was sent. The reply builders
 * all end in JsonReply, so a refusal too has HTTP status 200 and is told by its code.
 */
#include "sim/web/WebMessage.h"

namespace vorn {

using nlohmann::ordered_json;

ordered_json WebRequest::Json() const
{
    // With exceptions turned off, a body that does not parse gives a discarded value, which is not
    // an object and so becomes the empty one.
    const ordered_json parsed = ordered_json::parse(body.begin(), body.end(), nullptr, false);
    return parsed.is_object() ? parsed : ordered_json::object();
}

QString WebRequest::Text(const QString& name) const
{
    if (const FormPart* part = Part(name))
        return QString::fromUtf8(part->content);
    // A member that is not a string counts as absent: {"video_type": 1} gives an empty text,
    // {"video_type": "1"} gives 1.
    const ordered_json member = Json().value(name.toStdString(), ordered_json());
    return member.is_string() ? QString::fromStdString(member.get<std::string>()) : QString();
}

// The first of several parts with the same name wins. The pointer leads into parts, so it holds
// only while the request lives and parts is unchanged.
const FormPart* WebRequest::Part(const QString& name) const
{
    const auto part = std::ranges::find(parts, name, &FormPart::name);
    return part == parts.end() ? nullptr : &*part;
}

WebReply JsonReply(const ordered_json& body)
{
    return {.body = QByteArray::fromStdString(body.dump())};
}

WebReply SuccessReply(const ordered_json& data)
{
    return JsonReply({{"code", 2000}, {"msg", "success"}, {"data", data}});
}

WebReply ContentReply(const ordered_json& content)
{
    return SuccessReply({{"content", content}});
}

WebReply RefusalReply(int code, const QString& message)
{
    return JsonReply({{"code", code}, {"msg", message.toStdString()}, {"data", ordered_json::object()}});
}

} // namespace vorn

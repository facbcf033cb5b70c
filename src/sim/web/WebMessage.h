#pragma once

#include <QMap>
#include <QString>

#include <nlohmann/json.hpp>

#include <vector>

namespace vorn {

/// A field of a multipart form, or a file if it has a file name.
struct FormPart {
    QString name;
    QString fileName;
    QString contentType;
    QByteArray content;
};

/// A request as the service received it.
struct WebRequest {
    QString method;
    QString path;
    QMap<QString, QString> query;
    /// By their names in lower case.
    QMap<QString, QString> headers;
    /// Empty for a multipart form.
    QByteArray body;
    /// In the order sent.
    std::vector<FormPart> parts;

    /// The body's object; an empty one if the body is something else.
    nlohmann::ordered_json Json() const;
    /// A text member of the JSON body, or a field of the form; empty if there is none.
    QString Text(const QString& name) const;
    const FormPart* Part(const QString& name) const;
};

struct WebReply {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
};

WebReply JsonReply(const nlohmann::ordered_json& body);
/// The service's envelope, with code 2000.
WebReply SuccessReply(const nlohmann::ordered_json& data = nlohmann::ordered_json::object());
/// A success whose data has only the member "content".
WebReply ContentReply(const nlohmann::ordered_json& content);
/// The service's envelope, with another code.
WebReply RefusalReply(int code, const QString& message);

} // namespace vorn

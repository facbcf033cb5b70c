#pragma once

#include "engine/Routine.h"
#include "platform/HttpClient.h"

namespace vorn {

/// One try. Stopping the routine abandons the transfer; a time-out, in seconds, ends it with an error.
Task<HttpResponse> Transfer(HttpClient* http, HttpRequest request, std::optional<double> timeout = {});

/// A request body of the type multipart/form-data. Parts keep the order in which they were added.
class MultipartForm {
public:
    MultipartForm();

    void AddField(const QString& name, const QString& value);
    void AddFile(const QString& name, const QString& fileName, const QByteArray& contentType,
                 const QByteArray& content);
    HttpRequest PostTo(const QString& url) const;

private:
    void AddPart(const QByteArray& disposition, const QByteArray& contentType, const QByteArray& content);

    QByteArray m_boundary;
    QByteArray m_parts;
};

} // namespace vorn

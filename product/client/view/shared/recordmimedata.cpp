/*
 * Turns a document, folder or message record into clipboard or drag data and back again. Each
 * record type goes through the same two templates. On the way out the record is serialized whole
 * under its one MIME type, and on the way in the bytes stored under that type are parsed back into
 * a record.
 */
#include "product/client/view/shared/recordmimedata.h"

#include "schema/document3.pb.h"
#include "schema/folder3.pb.h"
#include "schema/message3.pb.h"

#include <QMimeData>
#include <QString>

#include <string>

namespace {

// The caller owns the returned data. QDrag::setMimeData and QClipboard::setMimeData take
// ownership, so it is released when handed to either.
template <typename Record> std::unique_ptr<QMimeData> RecordData(const char* mimeType, const Record& record)
{
    const std::string bytes = record.SerializeAsString();
    auto data = std::make_unique<QMimeData>();
    data->setData(QString::fromLatin1(mimeType), QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return data;
}

// QMimeData::data returns an empty array when the format is absent, and parsing that may still
// succeed. A true result alone therefore does not prove the format was offered; the has functions
// tell that.
template <typename Record> bool ReadRecord(const QMimeData& data, const char* mimeType, Record& record)
{
    const QByteArray bytes = data.data(QString::fromLatin1(mimeType));
    return record.ParseFromArray(bytes.constData(), static_cast<int>(bytes.size()));
}

} // namespace

std::unique_ptr<QMimeData> RecordMimeData::fromDocument(const brv::data::Document& document)
{
    return RecordData(DOCUMENT_MIME_TYPE, document);
}

std::unique_ptr<QMimeData> RecordMimeData::fromFolder(const brv::data::Folder& folder)
{
    return RecordData(FOLDER_MIME_TYPE, folder);
}

std::unique_ptr<QMimeData> RecordMimeData::fromMessage(const brv::data::Message& message)
{
    return RecordData(MESSAGE_MIME_TYPE, message);
}

bool RecordMimeData::hasDocument(const QMimeData& data)
{
    return data.hasFormat(QString::fromLatin1(DOCUMENT_MIME_TYPE));
}

bool RecordMimeData::hasFolder(const QMimeData& data)
{
    return data.hasFormat(QString::fromLatin1(FOLDER_MIME_TYPE));
}

bool RecordMimeData::hasMessage(const QMimeData& data)
{
    return data.hasFormat(QString::fromLatin1(MESSAGE_MIME_TYPE));
}

bool RecordMimeData::readDocument(const QMimeData& data, brv::data::Document& document)
{
    return ReadRecord(data, DOCUMENT_MIME_TYPE, document);
}

bool RecordMimeData::readFolder(const QMimeData& data, brv::data::Folder& folder)
{
    return ReadRecord(data, FOLDER_MIME_TYPE, folder);
}

bool RecordMimeData::readMessage(const QMimeData& data, brv::data::Message& message)
{
    return ReadRecord(data, MESSAGE_MIME_TYPE, message);
}

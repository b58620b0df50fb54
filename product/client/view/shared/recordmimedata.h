#pragma once

#include <QByteArray>

#include <memory>

class QMimeData;

namespace brv::data {
class Document;
class Folder;
class Message;
} // namespace brv::data

// The drag-and-drop and clipboard formats of documents, folders and messages: the record alone in its protobuf wire
// encoding, with no header or envelope, under a MIME type of our own. Data made here holds that one format and
// nothing else, so other applications receive nothing they can use.
class RecordMimeData
{
public:
    static constexpr char DOCUMENT_MIME_TYPE[] = "brv/proto/Document";
    static constexpr char FOLDER_MIME_TYPE[] = "brv/proto/Folder";
    static constexpr char MESSAGE_MIME_TYPE[] = "brv/proto/Message";

    static std::unique_ptr<QMimeData> fromDocument(const brv::data::Document& document);
    static std::unique_ptr<QMimeData> fromFolder(const brv::data::Folder& folder);
    static std::unique_ptr<QMimeData> fromMessage(const brv::data::Message& message);

    // True when the data offers the format, whatever its bytes.
    static bool hasDocument(const QMimeData& data);
    static bool hasFolder(const QMimeData& data);
    static bool hasMessage(const QMimeData& data);

    // Parse the bytes stored under the format as one record over their full length; false, with the record
    // left in an unspecified state, when they are not one.
    static bool readDocument(const QMimeData& data, brv::data::Document& document);
    static bool readFolder(const QMimeData& data, brv::data::Folder& folder);
    static bool readMessage(const QMimeData& data, brv::data::Message& message);
};

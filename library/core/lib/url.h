#pragma once

#include "library/database/lib/dbid.h"

#include <QString>
#include <QUrl>

#include <string>

// The only scheme a web link of a document may have.
extern const QString SCHEME_HTTPS;

// One web link of a document: the address, the document it belongs to and a short description. Windows pass it
// by value; the server keeps it as a document web-page record identified by the hash of toString().
class Url
{
public:
    Url(const QUrl& url);
    // The text is parsed tolerantly, as a user would type or paste it.
    Url(const QString& text);

    bool isEmpty() const { return m_url.isEmpty(); }

    QString toString() const { return m_url.toString(); }
    // The address as users see it, never with a password.
    QString toDisplayString() const { return m_url.toDisplayString(); }
    operator std::string() const { return toString().toStdString(); }
    operator const QUrl&() const { return m_url; }

    DbId getDocumentId() const { return m_documentId; }
    void setDocumentId(DbId documentId) { m_documentId = documentId; }
    QString getDescription() const { return m_description; }
    void setDescription(const QString& description) { m_description = description; }

    // Not empty, valid and with the scheme https in any letter case.
    bool isSecure() const;
    // Turns a valid address of another scheme into https; changed tells whether the scheme was replaced.
    bool trySecure(bool& changed);

private:
    QUrl m_url;
    DbId m_documentId = DbId(DbId::m_NullId);
    QString m_description;
};

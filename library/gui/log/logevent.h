#pragma once

#include "library/gui/log/cef.h"

#include <ace/Default_Constants.h>

#include <QObject>

#include <cstddef>
#include <map>
#include <set>
#include <string>

// One audited action of the logged-on user as one audit line: the seven header fields and the extension pairs.
// An event is built, asked once for its line and dropped; the layers above fill the header and add their keys.
// The construction adds the keys that say where the event comes from (spid, shost, suser).
//
// Whether an event is recorded at all, and whether its details go in, is read from the audits word of the
// logged-on user's security descriptor for every question: bit s (1 to 10) records the events of severity s,
// bit s + 10 adds their details.
class LogEvent : public QObject
{
    Q_OBJECT

public:
    explicit LogEvent(QObject* parent);
    ~LogEvent() override;

    // Parses what the event is about and adds its keys; false means that the event must not be logged.
    virtual bool handleEvent();

    // Bit `position` of the logged-on user's audits word; a position above 31 throws std::out_of_range.
    bool auditSeverity(cef::Severity position) const;
    bool auditEvent() const;
    bool addEventDetails() const;

    // The first value stored under a key stays; later ones are dropped. Texts are escaped, numbers are not.
    void addKeyValuePair(const std::string& key, const std::string& value);
    void addKeyValuePair(const std::string& key, int value);
    void addKeyValuePair(const std::string& key, unsigned int value);

    // The header ending in "|", or "" while a header field is missing.
    std::string header() const;
    // The pairs in byte order of their keys, joined by one blank.
    std::string extension() const;

    // Adds the outcome, writes the line to the ACE log at the priority of the severity and returns it whole. Called
    // only for an audited event. The ACE log keeps at most LOG_RECORD_LIMIT bytes of a record: a longer line goes
    // there with its longest text values shortened, each ending in "...", so that it still holds every key.
    std::string logEvent(cef::Outcome outcome);

    static constexpr std::size_t LOG_RECORD_LIMIT = ACE_MAXLOGMSGLEN - 1;

protected:
    // The warning of a payload that is not the record it should be.
    static constexpr char PARSE_FAILED[] = "ParseFromString failed!";

    // Writes the text to Qt's message log as a warning and answers false, the end of a refused event.
    static bool warn(const char* text);
    // True for the null record id, which names no record.
    static bool isNullId(int id);

    std::string m_cefVersion;
    std::string m_cefDeviceVendor;
    std::string m_cefDeviceProduct;
    std::string m_cefDeviceVersion;
    int m_cefDeviceEventClassId = cef::NullClassId;
    std::string m_cefName;
    cef::Severity m_cefSeverity = cef::NullSeverity;
    std::map<std::string, std::string> m_cefExtension;
    // The keys whose values are texts, which the log's copy of a long line may shorten.
    std::set<std::string> m_cefTextKeys;
};

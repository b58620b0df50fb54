#pragma once

#include "library/core/proxy/proxy.h"

#include <string>

namespace brv::data {
class SecurityDescriptor;
}

// What document key and folder key writers write alike into their key's security descriptor, which the key writer
// creates before it builds this view. Every setter makes its field present, also for 0 or an empty text.
class KeyConditionWriter : public Proxy
{
public:
    explicit KeyConditionWriter(brv::data::SecurityDescriptor& descriptor);
    ~KeyConditionWriter() override;

    // One bit of a word, taken as 0 when absent; a position of 32 or more throws and leaves the word unchanged.
    void setActive(unsigned position, bool on);
    void setPermission(unsigned position, bool on);
    void setAudit(unsigned position, bool on);

    // Stored unchanged.
    void setActiveFrom(const std::string& time);
    void setActiveTo(const std::string& time);
    void setActiveRegion(const std::string& region);
    void setPassword(const std::string& password);
    void setSessionDuration(int seconds);
    void setExpirationDate(const std::string& date);
    void setExpirationAction(unsigned word);

private:
    brv::data::SecurityDescriptor* m_descriptor;
};

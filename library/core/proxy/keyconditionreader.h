#pragma once

#include "library/core/proxy/proxy.h"

#include <string>

namespace brv::data {
class SecurityDescriptor;
}

// What document keys and folder keys read alike from their security descriptor: the conditions under which the
// key opens anything. The key readers build one over their descriptor, or over none when the key has none, and
// differ only in how many permission bits they count.
class KeyConditionReader : public Proxy
{
public:
    static constexpr unsigned ACTIVE_STATUS = 0;
    static constexpr unsigned FIRST_MONTH = 1;
    static constexpr unsigned LAST_MONTH = 12;
    static constexpr unsigned FIRST_WEEKDAY = 13; // Sunday
    static constexpr unsigned LAST_WEEKDAY = 19; // Saturday

    // `descriptor` may be null: every answer is then that of an absent field.
    explicit KeyConditionReader(const brv::data::SecurityDescriptor* descriptor);
    ~KeyConditionReader() override;

    // One bit of a word; false without the range test when the descriptor or the word is absent.
    bool active(unsigned position) const;
    bool permission(unsigned position) const;
    bool audit(unsigned position) const;
    bool expirationAction(unsigned position) const;

    std::string activeFrom() const;
    std::string activeTo() const;
    std::string activeRegion() const;
    std::string password() const;
    std::string expirationDate() const;
    int sessionDuration() const;

    // True unless one of the permission bits below `permissionCount` is set.
    bool noPermissions(unsigned permissionCount) const;
    bool activeDuringWeek() const;
    bool activeDuringYear() const;
    // The key can never open anything: no descriptor, switched off, no weekday, no month or no permission.
    bool inactive(unsigned permissionCount) const;

    std::string activeHoursDisplay() const;
    std::string sessionDurationDisplay() const;

    // The conditions two keys are compared by: the switch, weekdays and months, hours, region, session duration,
    // expiration date, passcode and the permission bits below `permissionCount`.
    bool sameConditions(const KeyConditionReader& other, unsigned permissionCount) const;

private:
    bool anyActive(unsigned first, unsigned last) const;

    const brv::data::SecurityDescriptor* m_descriptor;
};

#pragma once

#include "library/core/proxy/folderkeyproxy.h"
#include "library/core/proxy/keyconditionreader.h"

#include <string>

namespace brv::data {
class FolderKey;
}

// The read-only view of a folder key: whom and which folder it names, its conditions and the texts the windows show.
// It holds only a pointer: the caller keeps the key alive, and every call reads the key afresh.
class FolderKeyReader : public FolderKeyProxy
{
public:
    explicit FolderKeyReader(const brv::data::FolderKey& key);
    ~FolderKeyReader() override;

    operator const brv::data::FolderKey&() const { return *m_key; }

    int folderId() const;
    std::string folderName() const;
    int userId() const;
    std::string userLastName() const;
    std::string userFirstName() const;
    std::string userMiddleName() const;
    int ownerId() const;
    std::string ownerLastName() const;
    std::string ownerFirstName() const;
    std::string ownerMiddleName() const;
    std::string description() const;
    unsigned properties() const;
    std::string creationDate() const;
    std::string activeFrom() const;
    std::string activeTo() const;
    std::string activeRegion() const;
    std::string password() const;
    int sessionDuration() const;
    std::string expirationDate() const;

    bool property(Property property) const;
    bool active(Active active) const;
    bool activeOnSunday() const;
    bool activeOnMonday() const;
    bool activeOnTuesday() const;
    bool activeOnWednesday() const;
    bool activeOnThursday() const;
    bool activeOnFriday() const;
    bool activeOnSaturday() const;
    bool activeDuringJanuary() const;
    bool activeDuringFebruary() const;
    bool activeDuringMarch() const;
    bool activeDuringApril() const;
    bool activeDuringMay() const;
    bool activeDuringJune() const;
    bool activeDuringJuly() const;
    bool activeDuringAugust() const;
    bool activeDuringSeptember() const;
    bool activeDuringOctober() const;
    bool activeDuringNovember() const;
    bool activeDuringDecember() const;
    bool permission(Permission permission) const;
    bool audit(Audit audit) const;
    bool expirationAction(Action action) const;

    bool noPermissions() const;
    bool activeDuringWeek() const;
    bool activeDuringYear() const;
    bool inactive() const;

    std::string creationDateDisplay() const;
    std::string expirationDateDisplay() const;
    std::string userDisplayName() const;
    std::string userDisplayNameAlphabetical() const;
    std::string ownerDisplayName() const;
    std::string ownerDisplayNameAlphabetical() const;
    std::string activeHoursDisplay() const;
    std::string sessionDurationDisplay() const;

private:
    KeyConditionReader conditions() const;

    const brv::data::FolderKey* m_key;
};

// Equal when the folder, the user, the description and every condition agree; the owner, the properties, the
// creation date, the audits and the expiration action are not compared.
bool operator==(const FolderKeyReader& left, const FolderKeyReader& right);
bool operator!=(const FolderKeyReader& left, const FolderKeyReader& right);

#pragma once

#include "library/core/proxy/proxy.h"

// The base of the folder key reader and writer: the names of the bits of a folder key. Every enumerator is
// a bit position in its word.
class FolderKeyProxy : public Proxy
{
public:
    // Positions in the descriptor's active word.
    enum Active : unsigned
    {
        ActiveStatus = 0,
        ActiveJanuary = 1,
        ActiveFebruary = 2,
        ActiveMarch = 3,
        ActiveApril = 4,
        ActiveMay = 5,
        ActiveJune = 6,
        ActiveJuly = 7,
        ActiveAugust = 8,
        ActiveSeptember = 9,
        ActiveOctober = 10,
        ActiveNovember = 11,
        ActiveDecember = 12,
        ActiveSunday = 13,
        ActiveMonday = 14,
        ActiveTuesday = 15,
        ActiveWednesday = 16,
        ActiveThursday = 17,
        ActiveFriday = 18,
        ActiveSaturday = 19
    };

    // Positions in the descriptor's permission word; 1 to 5 carry no name but still count as permissions.
    enum Permission : unsigned
    {
        PermissionViewFolderContents = 0,
        PermissionSearchFolderContents = 6
    };

    // Positions in the key's properties word.
    enum Property : unsigned
    {
        // The key is shown bold in the document browser's key list.
        PropertyEmphasizeName = 0
    };

    // Positions in the descriptor's audits word; no key names one.
    enum Audit : unsigned
    {
    };

    // A position in the descriptor's expiration action word; none is named.
    enum Action : unsigned
    {
    };

    // The whole expiration action word that the writer stores; none is named.
    enum ExpirationAction : unsigned
    {
    };

    // The permission bits 0 to 6 that a folder key counts, named or not.
    static constexpr unsigned PERMISSION_COUNT = 7;

    FolderKeyProxy() = default;
    ~FolderKeyProxy() override;
};

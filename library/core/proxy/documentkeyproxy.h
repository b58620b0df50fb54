#pragma once

#include "library/core/proxy/proxy.h"

// The base of the document key reader and writer: the names of the bits of a document key. Every enumerator is
// a bit position in its word.
class DocumentKeyProxy : public Proxy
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

    // Positions in the descriptor's permission word; 2 to 5 carry no name but still count as permissions.
    enum Permission : unsigned
    {
        PermissionViewDocumentContents = 0,
        PermissionUpdateDocument = 1,
        PermissionSearchDocumentContents = 6,
        PermissionCopyDocumentContentsFromClipboard = 7,
        PermissionCopyDocumentContentsToClipboard = 8,
        PermissionExportDocumentContentsToTextFile = 9,
        PermissionExportDocumentContentsToPdfFile = 10,
        PermissionPrintDocumentContents = 11
    };

    // Positions in the key's properties word.
    enum Property : unsigned
    {
        // The key is shown bold in the document browser until it is opened.
        PropertyEmphasizeName = 0
    };

    // Positions in the descriptor's audits word; no key names one.
    enum Audit : unsigned
    {
    };

    // For the reader a position in the expiration action word, for the writer the whole word; none is named.
    enum Action : unsigned
    {
    };

    // Accepted by the writer's constructor for its callers' sake; the writer fills nothing with defaults.
    enum Initialization
    {
        InitializeNone = 0,
        InitializeGranted = 1,
        InitializeDenied = 2
    };

    // The permission bits 0 to 11 that a document key counts, named or not.
    static constexpr unsigned PERMISSION_COUNT = 12;

    DocumentKeyProxy() = default;
    ~DocumentKeyProxy() override;
};

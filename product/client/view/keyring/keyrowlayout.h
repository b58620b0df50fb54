#pragma once

#include "schema/securitydescriptor3.pb.h"

#include <QString>
#include <QVariant>

#include <vector>

class QTreeWidgetItem;

// What the key trees and the key lists know of one kind of key, document or folder: the check rows under a key
// row (Permissions, Days and Months, with the row kinds and bits that stand behind their boxes) and how a key kept
// in a QVariant is read and its security descriptor replaced. The trees keep the whole state in their items; a
// layout only reads and writes them.
class KeyRowLayout
{
public:
    // The two words of a security descriptor that the boxes switch bits of.
    enum class Word
    {
        Active,
        Permissions
    };

    struct CheckRow
    {
        int kind;
        const char* textKey; // in the context Linguist
        Word word;
        unsigned bit;
    };

    struct Group
    {
        int kind;
        const char* textKey;
        bool inActiveColumn; // Days and Months stand below the Active box, Permissions below the name
        std::vector<CheckRow> rows;
    };

    // How one kind of key record, kept in a QVariant, is read and written.
    struct Access
    {
        brv::data::SecurityDescriptor (*descriptor)(const QVariant& key);
        QVariant (*withDescriptor)(const QVariant& key, const brv::data::SecurityDescriptor& descriptor);
        int (*userId)(const QVariant& key);
        QString (*userName)(const QVariant& key);
        QString (*userDisplayName)(const QVariant& key);
        QString (*ownerName)(const QVariant& key);
        QString (*objectName)(const QVariant& key);
        QString (*revision)(const QVariant& key);
    };

    // The row kinds that both kinds of key share.
    static constexpr int KEY_ROW_KIND = 0;
    static constexpr int ACTIVE_CELL_KIND = 1;
    static constexpr int PERMISSIONS_GROUP_KIND = 2;

    static const KeyRowLayout& documentKeys();
    static const KeyRowLayout& folderKeys();

    // Permissions, Days, Months, in the order in which they stand under a key row.
    const std::vector<Group>& groups() const { return m_groups; }
    // The box of the key row's Active cell.
    static const CheckRow& activeCell();
    // The check row of `kind` (the Active cell included); null when the kind has no box.
    const CheckRow* checkRow(int kind) const;

    // The key's descriptor, an empty one when the key has none.
    brv::data::SecurityDescriptor descriptor(const QVariant& key) const;
    // A copy of the key whose descriptor is `descriptor`.
    QVariant withDescriptor(const QVariant& key, const brv::data::SecurityDescriptor& descriptor) const;
    // The user id of the key's user; 0 when the key names none.
    int userId(const QVariant& key) const;
    // "Last, First Middle" of the key's user or owner; empty without a last or a first name.
    QString userName(const QVariant& key) const;
    // "First Middle Last" of the key's user, as the wizards and questions name him.
    QString userDisplayName(const QVariant& key) const;
    QString ownerName(const QVariant& key) const;
    // The name of the keyed document or folder.
    QString objectName(const QVariant& key) const;
    // The revision cell: a fixed earlier revision in local time; empty for the current revision, for anything
    // that is not a timestamp and for folder keys.
    QString revision(const QVariant& key) const;
    // No switch, no weekday, no month or no permission: the key can never open anything.
    bool inactive(const brv::data::SecurityDescriptor& descriptor) const;

    // Whether the box of `row` is ticked for the descriptor.
    static bool isSet(const brv::data::SecurityDescriptor& descriptor, const CheckRow& row);
    // Sets or clears the bit of `row`, creating the word when absent.
    static void set(brv::data::SecurityDescriptor& descriptor, const CheckRow& row, bool on);

    // The Hours, Region, Duration and Expiration cells of a descriptor, as every key tree shows them.
    static QString hoursText(const brv::data::SecurityDescriptor& descriptor);
    static QString regionText(const brv::data::SecurityDescriptor& descriptor);
    static QString durationText(const brv::data::SecurityDescriptor& descriptor);
    static QString expirationText(const brv::data::SecurityDescriptor& descriptor);

private:
    KeyRowLayout(std::vector<CheckRow> permissionRows, int daysGroupKind, int monthsGroupKind, unsigned permissionCount,
        Access access);

    std::vector<Group> m_groups;
    unsigned m_permissionCount;
    Access m_access;
};

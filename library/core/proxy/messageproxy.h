#pragma once

#include "library/core/proxy/proxy.h"

// The base of the message reader and writer: the names of a message's permission bits.
class MessageProxy : public Proxy
{
public:
    // Positions in the descriptor's permission word: what the recipients may do with the message. 1 and 2 carry
    // no name and are only copied into replies and forwards.
    enum Permission : unsigned
    {
        PermissionViewMessageContents = 0,
        PermissionCopyMessageContentsToClipboard = 3,
        PermissionExportMessageContentsToTextFile = 4,
        PermissionExportMessageContentsToPdfFile = 5,
        PermissionPrintMessageContents = 6,
        PermissionSearchMessageContents = 7,
        PermissionReply = 8,
        PermissionReplyAll = 9,
        PermissionForward = 10
    };

    // The bit of a recipient row's properties word that marks a received copy its recipient has not opened yet.
    static constexpr unsigned UNREAD_BIT = 1U;

    // The value of the body format; none is named.
    enum TextFormat : int
    {
    };

    MessageProxy() = default;
    ~MessageProxy() override;
};

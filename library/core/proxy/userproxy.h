#pragma once

#include "library/core/proxy/proxy.h"

// The base of the user reader, writer and server: the positions of the flags in a user's properties word.
class UserProxy : public Proxy
{
public:
    enum Property : unsigned
    {
        PropertyMultiFactorAuthentication = 0,
        PropertyDocumentSharedNotification = 1,
        PropertyMessageReceivedNotification = 2,
    };

    UserProxy() = default;
    ~UserProxy() override;
};

#pragma once

#include "library/core/proxy/proxy.h"

// The base of the group reader.
class GroupProxy : public Proxy
{
public:
    // Positions in the group's properties word; none is named.
    enum Property : unsigned
    {
    };

    GroupProxy() = default;
    ~GroupProxy() override;
};

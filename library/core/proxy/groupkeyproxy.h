#pragma once

// The base of the group key reader. A group key has no bit words that the client reads, so unlike the other
// proxies it has no bit operations.
class GroupKeyProxy
{
public:
    GroupKeyProxy() = default;
    virtual ~GroupKeyProxy();
};

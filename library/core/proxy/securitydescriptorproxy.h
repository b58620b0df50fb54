#pragma once

#include "library/core/proxy/proxy.h"

namespace brv::data {
class SecurityDescriptor;
}

// The base of the views over a bare security descriptor.
class SecurityDescriptorProxy : public Proxy
{
public:
    // How a writer fills a descriptor: not at all, with rights that never expire, or expired from the start.
    enum Initialization
    {
        InitializeNone = 0,
        InitializeGranted = 1,
        InitializeDenied = 2
    };

    // The active mask that switches a key on for every month and weekday.
    static constexpr unsigned ACTIVE_ALWAYS = 0xFFFFF;

    SecurityDescriptorProxy() = default;
    ~SecurityDescriptorProxy() override;
};

// Two descriptors are equal when all ten fields are; an absent field equals a present 0 or empty text.
bool operator==(const brv::data::SecurityDescriptor& left, const brv::data::SecurityDescriptor& right);
bool operator!=(const brv::data::SecurityDescriptor& left, const brv::data::SecurityDescriptor& right);

#pragma once

#include "library/core/proxy/securitydescriptorproxy.h"

// Fills a bare descriptor with its defaults; it exists for its constructor.
class SecurityDescriptorWriter : public SecurityDescriptorProxy
{
public:
    // InitializeNone leaves the descriptor alone; any other value overwrites every field with its default,
    // and InitializeGranted or InitializeDenied also set an expiration date that never comes or is always past.
    SecurityDescriptorWriter(brv::data::SecurityDescriptor& descriptor, Initialization initialization);
    ~SecurityDescriptorWriter() override;

private:
    brv::data::SecurityDescriptor* m_descriptor;
};

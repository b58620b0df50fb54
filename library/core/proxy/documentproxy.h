#pragma once

#include "library/core/proxy/proxy.h"

// The base of the document reader and writer.
class DocumentProxy : public Proxy
{
public:
    // Passed on unchanged to the security descriptor writer (the same values).
    enum Initialization
    {
        InitializeNone = 0,
        InitializeGranted = 1,
        InitializeDenied = 2
    };

    DocumentProxy() = default;
    ~DocumentProxy() override;
};

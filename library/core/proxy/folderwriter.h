#pragma once

#include "library/core/proxy/folderproxy.h"

namespace brv::data {
class Folder;
}

// Fills a new folder with its defaults: null ids, empty texts, the current time as its creation date, and a
// descriptor that grants everything or nothing. It exists for its constructor.
class FolderWriter : public FolderProxy
{
public:
    // InitializeNone leaves the folder alone; any other value overwrites every field with its default.
    FolderWriter(brv::data::Folder& folder, Initialization initialization);
    ~FolderWriter() override;

private:
    brv::data::Folder* m_folder;
};

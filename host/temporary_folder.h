// A folder of the system's temporary place made for one run, removed with everything in it when it goes.
#pragma once

#include <filesystem>
#include <string>

namespace host {

class TemporaryFolder {
public:
    // A new folder named `prefix` and six more characters; raises rtl::EInOutError when it cannot be made.
    explicit TemporaryFolder(const std::string& prefix);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace host

// The remessa file that a writer writes and the file check re-reads: records in Windows-1252, each closed by
// CR LF.
#pragma once

#include <fstream>
#include <string>

namespace payment_files {

class RemessaFile {
public:
    // Names the file; nothing is opened.
    void Assign(std::string path);
    const std::string& Path() const { return path_; }
    // Creates the file (an existing one is emptied); raises rtl::EInOutError naming it when it cannot.
    void Rewrite();
    // Writes the record, given in UTF-8, and its line end; raises rtl::EInOutError when the write fails.
    void WriteRecord(const std::string& record);
    // Closes the file; raises rtl::EInOutError when the pending records cannot be written.
    void Close();
    // Closes the file without raising and deletes it.
    void Discard() noexcept;
    bool IsOpen() const { return out_.is_open(); }

private:
    std::string path_;
    std::ofstream out_;
};

} // namespace payment_files

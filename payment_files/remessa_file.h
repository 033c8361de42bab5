// The remessa file that a writer writes and the file check re-reads: records in Windows-1252, each closed by
// CR LF; and the steps that put a written file durably in place.
#pragma once

#include <string>

namespace payment_files {

class RemessaFile {
public:
    RemessaFile() = default;
    ~RemessaFile();
    RemessaFile(const RemessaFile&) = delete;
    RemessaFile& operator=(const RemessaFile&) = delete;

    // Names the file; nothing is opened.
    void Assign(std::string path);
    const std::string& Path() const { return path_; }
    // Creates the file (an existing one is emptied); raises rtl::EInOutError naming it and the reason when it
    // cannot.
    void Rewrite();
    // Writes the record, given in UTF-8, and its line end; raises rtl::EInOutError when the write fails.
    void WriteRecord(const std::string& record);
    // Closes the file; raises rtl::EInOutError when the pending records cannot be written.
    void Close();
    // Closes the file without raising and deletes it; the reason when it could not be deleted, else empty.
    std::string Discard() noexcept;
    bool IsOpen() const { return fd_ != -1; }
    // The records written since the file was created.
    int Records() const { return records_; }

private:
    void Flush();
    [[noreturn]] void Fail(const std::string& what, int error);

    std::string path_;
    int fd_ = -1;
    int records_ = 0;
    std::string pending_;
};

// Makes what was written to the file or folder durable (fsync); raises rtl::EInOutError naming it and the
// reason.
void SincronizaNoDisco(const std::string& path);

// Gives the file its new name, replacing a file of that name; raises rtl::EInOutError naming both paths and
// the reason.
void Renomeia(const std::string& de, const std::string& para);

// SincronizaNoDisco on the folder of the file, so that a rename into it is durable.
void SincronizaPasta(const std::string& caminho);

} // namespace payment_files

// The remessa file that a writer writes and the file check re-reads: records in Windows-1252, each closed by
// CR LF; the lock that tells other runs it is being written; and the steps that put a written file durably
// in place.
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
    // Creates the file, which must not exist, and locks it (flock) from its creation until Release or
    // Discard, so that no other run takes it for a file left by a run that is gone; raises rtl::EInOutError
    // naming it and the reason (error code EEXIST when a file of that name exists) when it cannot.
    void CreateLocked();
    // Writes the record, given in UTF-8, and its line end; raises rtl::EInOutError when the write fails.
    void WriteRecord(const std::string& record);
    // Closes the file, keeping its lock; raises rtl::EInOutError when the pending records cannot be written.
    void Close();
    // Closes the file without raising and deletes it when this run created it; the reason when it could not
    // be deleted, else empty. The lock goes with it.
    std::string Discard() noexcept;
    // Gives up the lock (once the file has its final name, or was left for a person to rename).
    void Release() noexcept;
    bool IsOpen() const { return fd_ != -1; }
    // The records written since the file was created.
    int Records() const { return records_; }

private:
    void Flush();
    void CreateNamed();
    void Own(int fd);
    [[noreturn]] void Fail(const std::string& what, int error);

    std::string path_;
    int fd_ = -1;
    int lock_ = -1; // the file's lock while this run owns the file
    int records_ = 0;
    std::string pending_;
};

// What holds a file that a run writes under a temporary name: nothing (there is no such file), a run that
// has it locked, or nobody (its run is gone).
enum class Ocupacao { Ausente, EmGravacao, Largado };

// Whether the file exists and whether a run holds its lock; a file that cannot be opened to test counts as
// being written.
Ocupacao OcupacaoDe(const std::string& path);

// Whether an entry of any kind has the name, a link whose target is missing included; raises
// rtl::EInOutError naming it and the reason when the name cannot be tested (its folder is a file, or may not
// be searched).
bool EntradaExiste(const std::string& path);

// Deletes the file when no run holds its lock and the name still names the file whose lock was tested, and
// leaves it otherwise. Raises rtl::EInOutError naming it when the deletion fails.
void RemoveLargado(const std::string& path);

// Makes what was written to the file or folder durable (fsync); raises rtl::EInOutError naming it and the
// reason.
void SincronizaNoDisco(const std::string& path);

// Gives the file its new name, replacing a file of that name; raises rtl::EInOutError naming both paths and
// the reason.
void Renomeia(const std::string& de, const std::string& para);

// As Renomeia, but a file of the new name is never replaced: the error code is then EEXIST. Where the file
// system cannot rename so, the file is linked under the new name and its old name removed.
void RenomeiaSemSubstituir(const std::string& de, const std::string& para);

// SincronizaNoDisco on the folder of the file, so that a rename into it is durable.
void SincronizaPasta(const std::string& caminho);

} // namespace payment_files

// The printer text files of the printouts ("Cheque.txt", "Dup.txt"): Windows-1252 lines closed by CR LF.
#pragma once

#include <fstream>
#include <string>

namespace document_printing {

// Creates (or empties) the file at once; a file that cannot be made or written raises rtl::EInOutError
// naming it. Lines are UTF-8 inside the program.
class PrinterTextFile {
public:
    explicit PrinterTextFile(std::string path);
    void WriteLine(const std::string& line);
    // Flushes and closes; what could not be written raises.
    void Close();

private:
    std::string path_;
    std::ofstream out_;
};

} // namespace document_printing
